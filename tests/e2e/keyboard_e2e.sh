#!/usr/bin/env bash
# The built program on a real X server, typed at with real key events:
# Enter calculates (the main list's area of the screen changes from empty to
# filled) and Escape ends the process with status 0.
#
#   keyboard_e2e.sh PATH/TO/windrake
set -uo pipefail

program=${1:?usage: keyboard_e2e.sh PATH/TO/windrake}
source "$(dirname "$0")/e2e_session.sh"
"$program" >"$XSESSION_DIR/app.log" 2>&1 &
app_pid=$!

window=$(xsession_wait_window Windrake 30) || fail "the window did not appear"
timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
read -r client_x client_y < <(xsession_client_origin "$window")

# Inside lbMain's frame (8, 80, 153 × 153 in the client area), left of the
# place where the vertical scroll bar appears once the list is filled.
list_area="120x140+$((client_x + 12))+$((client_y + 84))"
list_shot() {
    import -window root -crop "$list_area" +repage "$XSESSION_DIR/$1.png" 2>/dev/null
}
colours() { convert "$XSESSION_DIR/$1.png" -format '%k' info: 2>/dev/null; }

list_shot before || fail "no screenshot"
[ "$(colours before)" = 1 ] || fail "the main list is not empty at start"

# The focus starts in the capacity edit; replace both texts, then Enter.
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "250"
xdotool key Tab
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "0.30"
xdotool key Return

filled() {
    list_shot after && [ "$(colours after)" -gt 1 ]
}
xsession_poll 10 filled || fail "Enter did not fill the main list"
difference=$(compare -metric AE "$XSESSION_DIR/before.png" "$XSESSION_DIR/after.png" null: 2>&1)
[ "${difference%% *}" -gt 0 ] 2>/dev/null || fail "the list area did not change ($difference)"

xdotool key Escape
xsession_poll 10 eval "! xsession_alive $app_pid" || fail "Escape did not end the program"
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: Enter filled the main list; Escape ended the program with status 0"
