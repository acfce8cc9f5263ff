#!/usr/bin/env bash
# The setup program and its uninstaller against a file of the install held
# open by another program (the licence, as a text viewer holds it: reading,
# with no leave to delete), under Wine with its null graphics driver. Silent,
# they end with exit code 2; through their windows they name the file and
# ask (Retry, Cancel); either way the install stays whole and working: every
# file, the shortcut and the entry as they were, the program starting from
# the shortcut. Retry once the file is free installs. A file taken between
# the setup's check and the removal of the installed version still leaves a
# working install, and the setup says which file is the earlier version's.
#
#   windows_held_file_test.sh SETUP.exe WINDOW_TEXTS.exe HOLD_FILE.exe VERSION
set -uo pipefail

usage="usage: windows_held_file_test.sh SETUP.exe WINDOW_TEXTS.exe HOLD_FILE.exe VERSION"
setup=${1:?$usage}
texts=${2:?$usage}
hold=${3:?$usage}
version=${4:?$usage}
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/setup_session.sh"
# Inside the prefix, which goes with it.
held_log="$WINEPREFIX/held.log"

# hold_licence [--after FILE]: a viewer holds the installed licence (with
# --after, from the moment FILE of the install folder exists).
hold_licence() {
    local after=()
    [ $# -eq 0 ] || after=(--after "$folder_windows\\$2")
    : >"$held_log"
    "$WINE64" "$hold" "$folder_windows\\LICENSE.txt" "${after[@]}" >"$held_log" 2>&1 &
    holder=$!
}
held() { grep -qx held <<<"$(tr -d '\r' <"$held_log")"; }
release_licence() {
    kill "$holder" 2>/dev/null
    wait "$holder" 2>/dev/null
}
# works WHAT [PATTERN]: the install is whole (expect_whole) and its program
# starts from the shortcut.
works() {
    expect_whole "$@"
    start_windrake
    stop_windrake
}
# stopped WHAT CODE COMMAND...: COMMAND ends with exit code CODE, and the
# install is whole and works.
stopped() {
    local what=$1 code=$2
    shift 2
    "$@"
    local status=$?
    [ "$status" -eq "$code" ] || fail "$what ended with $status, not $code"
    works "$what"
}
# setup_ended WHAT CODE: the setup's window opened last ended with CODE.
setup_ended() {
    wait "$setup_run"
    local status=$?
    [ "$status" -eq "$2" ] || fail "$1 ended with $status, not $2"
}
expect_message() {
    poll 30 shows "$1" || fail "no message '$1'"
}

english "$setup" /S || fail "the setup program failed in a new prefix"
installed=$(install_state)
hold_licence
poll 30 held || fail "the licence could not be held open: $(cat "$held_log")"

stopped "A silent install over a held licence" 2 english "$setup" /S
stopped "A silent uninstall of a held licence" 2 \
    english "$folder/uninstall.exe" /S "_?=$folder_windows"

# The setup's window names the file and is answered Cancel.
open_setup english "Welcome to Windrake $version Setup" "Next >" "Choose Install Location" \
    "This installs Windrake $version for you alone, in your own user folder"
press "Choose Install Location" "Install"
expect_message "LICENSE.txt in $folder_windows is open in another program. Close it there and try again"
press "LICENSE.txt in $folder_windows is open" "Cancel"
press "Installation Aborted" "Cancel"
setup_ended "the setup answered Cancel" 1
works "The setup's window answered Cancel"

# The uninstaller's window shows its folder plainly, names the file, and is
# answered Cancel.
english "$folder/uninstall.exe"
poll 30 shows "Uninstall Windrake $version" || fail "no uninstaller window"
grep -qxF $'\tEdit\t'"$folder_windows" <<<"$(windows)" ||
    fail "the uninstaller does not show $folder_windows"
press "Uninstall Windrake $version" "Uninstall"
expect_message "LICENSE.txt in $folder_windows is open in another program. Close it there and try again to remove Windrake"
press "LICENSE.txt in $folder_windows is open" "Cancel"
press "Uninstallation Aborted" "Cancel"
poll 30 eval '! shows "Uninstallation Aborted"' || fail "the cancelled uninstaller did not end"
works "The uninstaller's window answered Cancel"

# In Danish, the file let go and Retry pressed: the setup installs.
open_setup danish "Velkommen til installationsguiden for Windrake $version" "Næste >" \
    "Vælg installationsmappe"
press "Vælg installationsmappe" "Installer"
expect_message "LICENSE.txt i $folder_windows er åben i et andet program. Luk den dér og prøv igen"
release_licence
press "LICENSE.txt i $folder_windows er åben" "Gentag"
poll 30 shows "Windrake $version er installeret til dig, med en genvej i menuen Start" ||
    fail "the finish page does not say where Windrake is"
press "Gennemfører Windrake $version installationsguiden" "Afslut"
setup_ended "the setup retried" 0
# Its last page started the program; a shortcut holds its program's file
# times, which are new.
poll 30 running || fail "the setup's last page did not start Windrake"
stop_windrake
expect_whole "Installing after Retry" '^shortcut'
installed=$(install_state)

# The licence taken once the setup has checked and written its new files,
# before the installed version's uninstaller runs: that one finds it held and
# removes nothing; the new programs still go in, the earlier licence stays,
# and the setup says so. (Each install writes the shortcut anew.)
hold_licence --after LICENSE.txt.new
open_setup english "Welcome to Windrake $version Setup" "Next >" "Choose Install Location"
press "Choose Install Location" "Install"
expect_message "Windrake $version is installed in $folder_windows, all but LICENSE.txt, which another program holds open"
# Its progress line shows none of the files it works on (NSIS would show
# the last, as "Create shortcut: C:\...\Windrake.lnk" or "Extract:
# windrake.exe.new"): the only path on screen is the folder in the message.
shown=$(windows)
paths=$(grep -oE '[A-Z]:\\[^ ,]*' <<<"$shown" | sort -u)
[ "$paths" = "$folder_windows" ] && ! grep -qF .new <<<"$shown" ||
    fail "the setup shows the files it works on"
press "Windrake $version is installed in" "OK"
press "Installation Aborted" "Cancel"
setup_ended "the setup that met a licence taken late" 2
works "A licence taken after the check" '^shortcut'
release_licence

hold_licence --after LICENSE.txt.new
english "$setup" /S
status=$?
[ "$status" -eq 2 ] || fail "the silent setup that met a licence taken late ended with $status, not 2"
works "A silent install over a licence taken after the check" '^shortcut'
release_licence

english "$folder/uninstall.exe" /S "_?=$folder_windows" || fail "the uninstaller failed once the licence was free"
[ -z "$(cd "$folder" && ls | grep -vx uninstall.exe)" ] || fail "left behind: $(ls "$folder")"
echo "PASS: a held licence stops the setup and the uninstaller, silent or answered Cancel," \
     "with the file named and the install whole and working; free again, Retry installs;" \
     "taken after the check, the new version is installed around it and the setup says so"
