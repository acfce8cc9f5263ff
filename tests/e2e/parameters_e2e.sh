#!/usr/bin/env bash
# The built program on a real X server, over three runs that share one
# settings store (a fresh XDG_CONFIG_HOME):
#  1. the capacity changed to 250, Calculate, Escape: the store holds 250 and
#     the two other values;
#  2. the window starts with 250 (its table equals the first run's and
#     differs from that of 100); the About box opens from the window menu by
#     keyboard, centred over the window, and closes with Enter; the window
#     menu opens on a right-click on the background too; then the process is
#     killed after another change, and the store stays as it was;
#  3. Move on the window menu moves the window with the arrow keys, and Close
#     on the window menu ends the program with status 0.
#
#   parameters_e2e.sh PATH/TO/windrake
set -uo pipefail

program=${1:?usage: parameters_e2e.sh PATH/TO/windrake}
source "$(dirname "$0")/e2e_session.sh"
e2e_show_more() { [ -z "${store:-}" ] || [ ! -f "$store" ] || { echo "store:"; cat "$store"; }; }
store=$XDG_CONFIG_HOME/windrake/registry/HKEY_CURRENT_USER.reg
# One whole line of the store, whatever its line ends.
store_has() { grep -qxF -- "$1" <<<"$(tr -d '\r' <"$store")"; }

start_program() { e2e_start_window 30 "$program"; }

calculate_and_shoot() {
    xdotool key Return
    filled() { e2e_list_shot "$1" && [ "$(e2e_colours "$1")" -gt 1 ]; }
    xsession_poll 10 filled "$1" || fail "Enter did not fill the main list"
    sleep 0.3
    e2e_list_shot "$1"
}
differing_pixels() {
    local result
    result=$(compare -metric AE "$XSESSION_DIR/$1.png" "$XSESSION_DIR/$2.png" null: 2>&1)
    echo "${result%% *}"
}
# The focus starts in the capacity edit.
type_capacity() {
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$1"
}

# --- Run 1 -------------------------------------------------------------------
[ ! -e "$store" ] || fail "the store exists before the first run"
start_program
type_capacity 250
calculate_and_shoot first
[ ! -e "$store" ] || fail "something was written while the program ran"
xdotool key Escape
e2e_expect_exit "Escape"
[ -f "$store" ] || fail "the first run left no store"
store_has '[HKEY_CURRENT_USER\Software\Orvel\Windrake\Parameters]' ||
    fail "no Parameters key in the store"
store_has '"Language"=dword:00000000' || fail "Language 0 not stored"
store_has '"Capacity"=dword:000000fa' || fail "Capacity 250 not stored"
store_has '"Diameter"=" 4.00000000000000E-0001"' || fail "Diameter 0.4 not stored"
cp "$store" "$XSESSION_DIR/store-after-first-run"

# --- Run 2 -------------------------------------------------------------------
start_program
calculate_and_shoot second
[ "$(differing_pixels first second)" = 0 ] || fail "the second start does not show capacity 250"
type_capacity 100
calculate_and_shoot hundred
[ "$(differing_pixels first hundred)" -gt 0 ] 2>/dev/null ||
    fail "the table of 100 looks like that of 250"

# The About box from the window menu, by keyboard.
xdotool key shift+F10
sleep 0.5
xdotool key a
about=$(xsession_wait_window About 10) || fail "Shift+F10, A did not open the About box"
read -r main_frame < <(xsession_frame_geometry "$e2e_window")
read -r about_frame < <(xsession_frame_geometry "$about")
centre() {  # WxH+X+Y -> "cx cy", doubled to stay in whole numbers
    local w h x y
    IFS='x+' read -r w h x y <<<"$1"
    echo "$((2 * x + w)) $((2 * y + h))"
}
read -r mx my < <(centre "$main_frame")
read -r ax ay < <(centre "$about_frame")
[ $(( (mx - ax) * (mx - ax) <= 4 && (my - ay) * (my - ay) <= 4 )) = 1 ] ||
    fail "the About box ($about_frame) is not centred over the window ($main_frame)"
xdotool key Return
xsession_poll 10 eval "! xdotool search --onlyvisible --name '^About\$'" ||
    fail "Enter did not close the About box"

# A right-click on the background between the buttons and the lists opens
# the same menu.
xdotool mousemove $((e2e_client_x + 300)) $((e2e_client_y + 66)) click 3
sleep 0.5
xdotool key a
about=$(xsession_wait_window About 10) || fail "the right-click menu did not offer About"
xdotool key Return
xsession_poll 10 eval "! xdotool search --onlyvisible --name '^About\$'" ||
    fail "Enter did not close the About box"

# Killed: nothing is written.
type_capacity 999
kill -KILL "$XSESSION_APP_PID"
wait "$XSESSION_APP_PID" 2>/dev/null
XSESSION_APP_PID=
cmp -s "$store" "$XSESSION_DIR/store-after-first-run" || fail "the killed program changed the store"

# --- Run 3 -------------------------------------------------------------------
start_program
read -r x0 y0 < <(xsession_client_origin "$e2e_window")
xdotool key shift+F10
sleep 0.5
xdotool key m
sleep 0.5
xdotool key Right Right Right Down
sleep 0.3
xdotool key Return
sleep 0.5
read -r x1 y1 < <(xsession_client_origin "$e2e_window")
[ "$x1" -gt "$x0" ] && [ "$y1" -gt "$y0" ] ||
    fail "Move on the window menu did not move the window ($x0,$y0 -> $x1,$y1)"

timeout 10 xdotool windowactivate --sync "$e2e_window" >/dev/null 2>&1 || true
xdotool key shift+F10
sleep 0.5
xdotool key c
e2e_expect_exit "Close on the window menu"
store_has '"Capacity"=dword:000000fa' || fail "Capacity 250 not kept"
echo "PASS: parameters kept across runs, About and Move from the window menu, nothing written when killed"
