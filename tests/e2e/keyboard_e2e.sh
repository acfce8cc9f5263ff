#!/usr/bin/env bash
# The built program on a real X server, typed at with real key events:
# Enter calculates (the main list's area of the screen changes from empty to
# filled) and Escape ends the process with status 0.
#
#   keyboard_e2e.sh PATH/TO/windrake
set -uo pipefail

program=${1:?usage: keyboard_e2e.sh PATH/TO/windrake}
source "$(dirname "$0")/e2e_session.sh"
e2e_start_window 30 "$program"

e2e_list_shot before || fail "no screenshot"
[ "$(e2e_colours before)" = 1 ] || fail "the main list is not empty at start"

# The focus starts in the capacity edit; replace both texts, then Enter.
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "250"
xdotool key Tab
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "0.30"
xdotool key Return

filled() {
    e2e_list_shot after && [ "$(e2e_colours after)" -gt 1 ]
}
xsession_poll 10 filled || fail "Enter did not fill the main list"
difference=$(compare -metric AE "$XSESSION_DIR/before.png" "$XSESSION_DIR/after.png" null: 2>&1)
[ "${difference%% *}" -gt 0 ] 2>/dev/null || fail "the list area did not change ($difference)"

xdotool key Escape
e2e_expect_exit "Escape"
echo "PASS: Enter filled the main list; Escape ended the program with status 0"
