#!/usr/bin/env bash
# The setup program and its uninstaller against a running Windrake, under
# Wine with its null graphics driver, as a user meets them: silently (/S),
# and through their windows, whose texts window_texts reads back and whose
# buttons it presses. Every refusal ends with a non-zero exit code and leaves
# the installed version whole: its files, shortcut and uninstall entry as
# they were, and the program starting from the shortcut. Closing the program
# and trying again installs. A folder that cannot be written changes
# nothing either, nor a file that cannot be written, and the setup's window
# then shows no names of the files it tried. The windows speak Danish under a Danish display language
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
source "$here/setup_session.sh"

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
# Its welcome page speaks of an install for the user alone.
open_setup danish "Velkommen til installationsguiden for Windrake $version" "Næste >" \
    "Vælg installationsmappe" "Dette installerer Windrake $version kun til dig, i din egen brugermappe"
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
# A new file that cannot be written where it goes (a folder has its name),
# through the setup's window: it says so, without the names of the files it
# tried (NSIS's progress line would show "Skipped: windrake.exe.new").
mkdir "$folder/windrake.exe.new"
open_setup english "Welcome to Windrake $version Setup" "Next >" "Choose Install Location"
press "Choose Install Location" "Install"
poll 30 shows "Windrake cannot be written to $folder_windows. Nothing was changed." ||
    fail "the setup did not say that it could not write its files"
! grep -qF .new <<<"$(windows)" || fail "the setup shows the names of its new files"
press "Windrake cannot be written" "OK"
press "Installation Aborted" "Cancel"
refused "The setup's window that could not write its files" wait "$setup_run"
rmdir "$folder/windrake.exe.new"

start_windrake
stop_windrake
echo "PASS: a running Windrake stops the setup program and the uninstaller, silent or" \
     "answered Cancel, in Danish and English, with the install left whole; closed, it installs"
