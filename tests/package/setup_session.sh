# What the tests of the setup program under Wine share, sourced after they
# have set `setup` (the setup program), `texts` (window_texts.exe) and
# `here` (their folder): a fresh prefix with Wine's null graphics driver,
# ended when the script exits; Wine in English or Danish; the windows'
# texts read and their buttons pressed; the install's folder, shortcut and
# uninstall entry; and checks that an install is whole and starts.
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
# open_setup RUN WELCOME NEXT FOLDER_PAGE [WELCOME_TEXT]: the setup's window
# started by RUN (english or danish), its first page (showing WELCOME_TEXT)
# passed, and its folder page showing the installed folder as it is.
open_setup() {
    "$1" "$setup" &
    setup_run=$!
    [ $# -lt 5 ] || poll 30 shows "$5" || fail "the welcome page does not say '$5'"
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

