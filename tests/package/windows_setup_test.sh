#!/usr/bin/env bash
# The setup program and its uninstaller against a running Windrake, under
# Wine with its null graphics driver, as a user meets them: silently (/S),
# and through their windows, whose texts window_texts reads back and whose
# buttons it presses. Every refusal ends with a non-zero exit code and leaves
# the installed version whole: its files, shortcut and uninstall entry as
# they were, and the program starting from the shortcut. Closing the program
# and trying again installs. A folder that cannot be written changes
# nothing either. The windows speak Danish under a Danish display language
# (Wine takes it from the process's LC_ALL) and English otherwise, name the
# product and version where NSIS names itself, and show the installed
# folder without a backslash at its end; the setup program and the
# uninstaller are DPI-aware by their manifests.
#
#   windows_setup_test.sh SETUP.exe WINDOW_TEXTS.exe VERSION
set -uo pipefail

setup=${1:?usage: windows_setup_test.sh SETUP.exe WINDOW_TEXTS.exe VERSION}
texts=${2:?usage: windows_setup_test.sh SETUP.exe WINDOW_TEXTS.exe VERSION}
version=${3:?usage: windows_setup_test.sh SETUP.exe WINDOW_TEXTS.exe VERSION}
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/wine-env.sh"
source "$here/../fail.sh"

trap wine_prefix_stop EXIT
unset WINEPREFIX
wine_prefix_start || fail "no Wine prefix"
# wine_wait waits until every program of the prefix has ended.
wine_server_end
english() { LC_ALL=C.UTF-8 "$WINE64" "$@"; }
danish() { LC_ALL=da_DK.UTF-8 "$WINE64" "$@"; }

windows() { LC_ALL=C.UTF-8 "$WINE64" "$texts" list 2>/dev/null; }
fail_context() { echo "The windows:"; windows; }
shows() { grep -qF -- "$1" <<<"$(windows)"; }
poll() {
    local tries=$(($1 * 2))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.5
    done
}
press_now() { LC_ALL=C.UTF-8 "$WINE64" "$texts" press "$1" "$2" 2>/dev/null; }
# Presses BUTTON in the window showing TEXT as soon as there is one.
press() { poll 30 press_now "$1" "$2" || fail "no window shows '$1' with a button '$2'"; }

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Windrake'
folder_windows="$(wine_text cmd /c echo '%LOCALAPPDATA%')\\Programs\\Windrake"
folder=$(wine_text winepath -u "$folder_windows")
shortcut="$(wine_text winepath -u "$(wine_text cmd /c echo '%APPDATA%')")/Microsoft/Windows/Start Menu/Programs/Windrake.lnk"

# Everything of an install: each file with its contents, the shortcut and
# the uninstall entry.
install_state() {
    (cd "$folder" 2>/dev/null && find . -type f | LC_ALL=C sort | xargs -r md5sum) | sed 's/^/file /'
    echo "shortcut $(md5sum <"$shortcut" 2>/dev/null || echo missing)"
    wine_text reg query "$uninstall_key" | sed 's/^/entry /'
}
# expect_whole WHAT [PATTERN]: the install is as it was, but for the lines
# of install_state that PATTERN matches.
expect_whole() {
    local now was
    now=$(install_state | grep -v "${2:-^$}")
    was=$(grep -v "${2:-^$}" <<<"$installed")
    [ "$now" = "$was" ] || fail "$1 changed the installed version:
$(diff <(echo "$was") <(echo "$now"))"
}
# refused WHAT COMMAND...: COMMAND ends with a non-zero exit code and leaves
# the install whole.
refused() {
    local what=$1
    shift
    "$@"
    [ $? -ne 0 ] || fail "$what reported success"
    expect_whole "$what"
}
# open_setup RUN WELCOME NEXT FOLDER_PAGE: the setup's window started by RUN
# (english or danish), its first page passed, and its folder page showing
# the installed folder as it is.
open_setup() {
    "$1" "$setup" &
    setup_run=$!
    press "$2" "$3"
    poll 30 shows "$4" || fail "no folder page"
    grep -qxF $'\tEdit\t'"$folder_windows" <<<"$(windows)" ||
        fail "the folder page does not show $folder_windows"
}
running() { grep -qx $'window\tWindrake' <<<"$(windows)"; }
start_windrake() {
    "$WINE64" start /unix "$shortcut" >/dev/null 2>&1
    poll 30 running || fail "Windrake did not start from its shortcut"
}
stop_windrake() {
    LC_ALL=C.UTF-8 "$WINE64" "$texts" close Windrake >/dev/null 2>&1
    poll 30 eval '! running' || fail "Windrake did not end"
}

english "$setup" /S || fail "the setup program failed in a new prefix"
installed=$(install_state)
for exe in "$setup" "$folder/uninstall.exe"; do
    grep -q '<dpiAware[^>]*>true</dpiAware>' <<<"$(strings -a "$exe")" ||
        fail "$(basename "$exe")'s manifest does not make it DPI-aware"
done
start_windrake

refused "A silent install over the running program" english "$setup" /S

# Run plainly, the uninstaller hands over to a copy of itself and ends at
# once; run in place (_?=), as the setup program and deployment tools run
# it, it is waited for and its exit code seen.
refused "A silent uninstall of the running program" \
    english "$folder/uninstall.exe" /S "_?=$folder_windows"

# The setup's window in Danish, answered Cancel.
open_setup danish "Velkommen til installationsguiden for Windrake $version" "Næste >" \
    "Vælg installationsmappe"
! shows Nullsoft || fail "the setup program shows NSIS's name"
grep -qxF $'\tStatic\t'"Windrake $version" <<<"$(windows)" || fail "no 'Windrake $version' at the bottom"
press "Vælg installationsmappe" "Installer"
press "Windrake kører. Luk programmet og prøv igen" "Annuller"
press "Installation afbrudt" "Annuller"
refused "The setup's window answered Cancel" wait "$setup_run"

# The setup's window in English: the program closed and tried again, the
# setup installs; its last page starts the program.
open_setup english "Welcome to Windrake $version Setup" "Next >" "Choose Install Location"
press "Choose Install Location" "Install"
poll 30 shows "Windrake is running. Close it and try again, or cancel" ||
    fail "the setup program did not ask to close Windrake"
stop_windrake
# Until the program's process has ended the setup program asks again.
retried() {
    press_now "Windrake is running" "Retry" >/dev/null
    shows "Completing Windrake $version Setup"
}
poll 30 retried || fail "Retry did not install"
press "Completing Windrake $version Setup" "Finish"
wait "$setup_run"
status=$?
[ "$status" -eq 0 ] || fail "the setup program ended with $status after installing"
poll 30 running || fail "the setup's last page did not start Windrake"
# A shortcut holds its program's file times, which are new.
expect_whole "Installing the same version again" '^shortcut'
[ -f "$shortcut" ] || fail "no shortcut after installing again"
installed=$(install_state)

# The uninstaller's window in Danish, answered Cancel.
danish "$folder/uninstall.exe"
press "Afinstaller Windrake $version" "Afinstaller"
press "Windrake kører. Luk programmet og prøv igen for at fjerne det" "Annuller"
press "Afinstallation afbrudt" "Annuller"
poll 30 eval '! shows "Afinstallation afbrudt"' || fail "the cancelled uninstaller did not end"
expect_whole "The uninstaller's window answered Cancel"

# A folder that cannot be written, even by root: in /proc. (NSIS itself
# refuses a folder below a file and installs to the default.)
stop_windrake
wine_wait
ln -s /proc "$(wine_text winepath -u 'C:\')/unwritable"
refused "A setup that could not write its folder" english "$setup" /S '/D=C:\unwritable\Windrake'

start_windrake
stop_windrake
echo "PASS: a running Windrake stops the setup program and the uninstaller, silent or" \
     "answered Cancel, in Danish and English, with the install left whole; closed, it installs"
