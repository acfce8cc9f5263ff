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
source "$(dirname "$0")/e2e_session.sh" wine
e2e_start_window 60 "$WINE64" "$program"
e2e_list_shot start
[ "$(e2e_colours start)" = 1 ] || fail "the main list is not empty at start"

# The capacity edit has the focus with its text selected: typing replaces it.
xdotool type --delay 30 "250"
xdotool key Return
filled() { e2e_list_shot after && [ "$(e2e_colours after)" -gt 1 ]; }
xsession_poll 10 filled || fail "Enter did not fill the main list"

xdotool key alt+space
sleep 0.5
xdotool key a
xsession_wait_window About 10 >/dev/null || fail "Alt+Space, A did not open the About box"
xdotool key Return
about_gone() { ! xdotool search --onlyvisible --name '^About$' >/dev/null 2>&1; }
xsession_poll 10 about_gone || fail "Enter did not close the About box"

xdotool key Escape
e2e_expect_exit "Escape" 15

values=$("$WINE64" reg query 'HKCU\Software\Orvel\Windrake\Parameters' 2>/dev/null | tr -d '\r')
echo "$values"
grep -Eq 'Language +REG_DWORD +0x0$' <<<"$values" || fail "Language is not 0"
grep -Eq 'Capacity +REG_DWORD +0xfa$' <<<"$values" || fail "Capacity is not 250"
grep -Eq 'Diameter +REG_SZ +4.00000000000000E-0001$' <<<"$values" || fail "Diameter is not 0.4"
echo "PASS: typed, calculated, About by Alt+Space A and closed by Enter, ended by Escape;" \
     "the registry holds the values"
