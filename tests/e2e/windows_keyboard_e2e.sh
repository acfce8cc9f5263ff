#!/usr/bin/env bash
# The Windows program under Wine on a private X server with no window manager
# (Wine's X11 driver; Alt+Space reaches the program's own window menu), driven
# by real key events only: a capacity typed over the selected text, Enter
# calculates, Alt+Space then A opens the About box, Enter closes it, Escape
# ends the program; afterwards Wine's registry holds the three values.
#
#   windows_keyboard_e2e.sh PATH/TO/windrake.exe
set -uo pipefail

program=${1:?usage: windows_keyboard_e2e.sh PATH/TO/windrake.exe}
scripts="$(dirname "$0")/../../scripts"
source "$scripts/xsession.sh"
source "$scripts/wine-env.sh"

app_pid=
cleanup() {
    [ -z "$app_pid" ] || xsession_end_process "$app_pid"
    wine_prefix_stop
    xsession_stop
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -z "${XSESSION_DIR:-}" ] || [ ! -s "$XSESSION_DIR/app.log" ] || cat "$XSESSION_DIR/app.log" >&2
    exit 1
}

XSESSION_WINDOW_MANAGER=none xsession_start || fail "no X session"
# A prefix of its own with the X11 driver, whatever prefix the caller uses.
unset WINEPREFIX
wine_prefix_start display || fail "no Wine prefix"

"$WINE64" "$program" >"$XSESSION_DIR/app.log" 2>&1 &
app_pid=$!

window=$(xsession_wait_window Windrake 60) || fail "the window did not appear"
read -r client_x client_y < <(xsession_client_origin "$window")
# Inside lbMain (8, 80, 153 x 153 in the client area), left of its scroll bar.
list_area="120x140+$((client_x + 12))+$((client_y + 84))"
colours() {
    import -window root -crop "$list_area" +repage "$XSESSION_DIR/list.png" 2>/dev/null &&
        convert "$XSESSION_DIR/list.png" -format '%k' info: 2>/dev/null
}
[ "$(colours)" = 1 ] || fail "the main list is not empty at start"

# The capacity edit has the focus with its text selected: typing replaces it.
xdotool type --delay 30 "250"
xdotool key Return
filled() { [ "$(colours)" -gt 1 ]; }
xsession_poll 10 filled || fail "Enter did not fill the main list"

xdotool key alt+space
sleep 0.5
xdotool key a
xsession_wait_window About 10 >/dev/null || fail "Alt+Space, A did not open the About box"
xdotool key Return
about_gone() { ! xdotool search --onlyvisible --name '^About$' >/dev/null 2>&1; }
xsession_poll 10 about_gone || fail "Enter did not close the About box"

xdotool key Escape
xsession_poll 15 eval "! xsession_alive $app_pid" || fail "Escape did not end the program"
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"

values=$("$WINE64" reg query 'HKCU\Software\Orvel\Windrake\Parameters' 2>/dev/null | tr -d '\r')
echo "$values"
grep -Eq 'Language +REG_DWORD +0x0$' <<<"$values" || fail "Language is not 0"
grep -Eq 'Capacity +REG_DWORD +0xfa$' <<<"$values" || fail "Capacity is not 250"
grep -Eq 'Diameter +REG_SZ +4.00000000000000E-0001$' <<<"$values" || fail "Diameter is not 0.4"
echo "PASS: typed, calculated, About by Alt+Space A and closed by Enter, ended by Escape;" \
     "the registry holds the values"
