#!/usr/bin/env bash
# The Windows setup program under Wine, as a new user meets it, in a fresh
# prefix with Wine's X11 driver on a private X server without a window
# manager: an older version installed silently, this one silently over it;
# the programs, the licence, the Start-menu shortcut and the uninstall entry
# are there;
# the setup program and the uninstaller carry the program's icon and a
# version resource; the program started from its shortcut calculates by keys
# and stores its values when it ends; the silent uninstall leaves none of its files, its
# shortcut or its entry, and keeps the values, which are the user's.
#
#   windows_install_e2e.sh SETUP.exe STAGE_DIR VERSION
# STAGE_DIR holds the files the setup program was made from.
set -uo pipefail

setup=${1:?usage: windows_install_e2e.sh SETUP.exe STAGE_DIR VERSION}
stage=${2:?usage: windows_install_e2e.sh SETUP.exe STAGE_DIR VERSION}
version=${3:?usage: windows_install_e2e.sh SETUP.exe STAGE_DIR VERSION}
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/../.."
source "$here/e2e_session.sh" wine
# wine_wait waits for the uninstaller that copies itself away.
wine_server_end

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Windrake'
values_key='HKCU\Software\Orvel\Windrake\Parameters'
folder=$(wine_text winepath -u "$(wine_text cmd /c echo '%LOCALAPPDATA%')\\Programs\\Windrake")
start_menu=$(wine_text winepath -u "$(wine_text cmd /c echo '%APPDATA%')\\Microsoft\\Windows\\Start Menu\\Programs")
shortcut="$start_menu/Windrake.lnk"
[ -n "$folder" ] && [ -n "$start_menu" ] || fail "no per-user folders in the prefix"

# An older version, made from the same programs.
older="$XSESSION_DIR/windrake-0.9-setup.exe"
bash "$root/scripts/make-windows-installer" "$stage" 0.9 "$older" >/dev/null ||
    fail "could not make the older setup program"
"$WINE64" "$older" /S && wine_wait || fail "the older version did not install"
[ "$(wine_text reg query "$uninstall_key" /v DisplayVersion | awk '/DisplayVersion/ {print $NF}')" = 0.9 ] ||
    fail "the older version is not registered"

"$WINE64" "$setup" /S && wine_wait || fail "the setup program failed"

# The files: the two programs as built, the licence, and the uninstaller;
# nothing else.
[ "$(cd "$folder" 2>/dev/null && ls | LC_ALL=C sort | tr '\n' ' ')" = \
  "LICENSE.txt uninstall.exe windrake-table.exe windrake.exe " ] ||
    fail "installed files: $(ls -A "$folder" 2>&1 | tr '\n' ' ')"
for file in windrake.exe windrake-table.exe LICENSE.txt; do
    cmp -s "$stage/$file" "$folder/$file" || fail "$file is not this version's"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut"
[ "$(find "$start_menu" -iname 'windrake*' | wc -l)" -eq 1 ] || fail "more than one shortcut"

# The resources, as MinGW's windres reads them out of a program.
resources() { x86_64-w64-mingw32-windres -i "$1" -O rc 2>/dev/null; }
icons() {
    resources "$1" | awk '/RT_ICON \*\// {on = 1; next} on && /^END/ {on = 0; print "--"} on' |
        md5sum
}
program_icons=$(icons "$stage/windrake.exe")
for exe in "$setup" "$folder/uninstall.exe"; do
    [ "$(icons "$exe")" = "$program_icons" ] || fail "$(basename "$exe") lacks the program's icon"
    grep -qF "VALUE \"ProductVersion\", \"$version\"" <<<"$(resources "$exe")" ||
        fail "$(basename "$exe") has no version resource for $version"
done

entry=$(wine_text reg query "$uninstall_key")
echo "$entry"
expect_value() {
    grep -Eq "^ +$1 +$2 +$3\$" <<<"$entry" || fail "uninstall entry: $1 is not $2 $3"
}
expect_value DisplayName REG_SZ Windrake
expect_value DisplayVersion REG_SZ "$version"
expect_value Publisher REG_SZ Orvel
expect_value DisplayIcon REG_SZ '.*\\Programs\\Windrake\\windrake\.exe,0'
expect_value UninstallString REG_SZ '".*\\Programs\\Windrake\\uninstall\.exe"'
expect_value NoModify REG_DWORD 0x1
expect_value NoRepair REG_DWORD 0x1
size=$(awk '/EstimatedSize/ {print $NF}' <<<"$entry")
kib=$(( ($(stat -c %s "$folder"/*.exe | paste -sd+)) / 1024 ))
[ -n "$size" ] && [ $((size)) -ge $((kib - 8)) ] && [ $((size)) -le $((kib + 8)) ] ||
    fail "EstimatedSize $size is not the programs' $kib KiB"

# Started as the user starts it, from the Start menu's shortcut: 250 typed
# over the selected capacity, Enter, Escape.
"$WINE64" start /unix "$shortcut" >/dev/null 2>&1 || fail "the shortcut did not start"
window=$(xsession_wait_window Windrake 60) || fail "the window did not appear"
read -r client_x client_y < <(xsession_client_origin "$window")
list_area=$(main_list_probe "$client_x" "$client_y")
filled() {
    import -window root -crop "$list_area" +repage "$XSESSION_DIR/list.png" 2>/dev/null &&
        [ "$(convert "$XSESSION_DIR/list.png" -format '%k' info: 2>/dev/null)" -gt 1 ]
}
xdotool type --delay 30 "250"
xdotool key Return
xsession_poll 10 filled || fail "Enter did not fill the main list"
xdotool key Escape
gone() { ! xdotool search --onlyvisible --name '^Windrake$' >/dev/null 2>&1; }
xsession_poll 15 gone || fail "Escape did not end the program"
wine_wait
grep -Eq 'Capacity +REG_DWORD +0xfa$' <<<"$(wine_text reg query "$values_key")" ||
    fail "the values were not stored"

"$WINE64" "$folder/uninstall.exe" /S && wine_wait || fail "the uninstaller failed"
[ ! -e "$folder" ] || fail "left behind: $(ls -A "$folder" | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the shortcut is left behind"
! "$WINE64" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall entry is left behind"
grep -Eq 'Capacity +REG_DWORD +0xfa$' <<<"$(wine_text reg query "$values_key")" ||
    fail "the user's values went with the program"
echo "PASS: installed over version 0.9 silently, started from the shortcut, calculated and stored;" \
     "uninstalled silently without a trace but the user's values"
