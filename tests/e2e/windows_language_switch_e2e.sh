#!/usr/bin/env bash
# The Windows program under Wine on a private X server with no window
# manager: the captions that a change of language gives the labels are drawn
# whole. A first run starts in Dansk (stored beforehand) and its labels are
# photographed once they are drawn; a second starts in English, Dansk is
# chosen by keys (Shift+Tab to the drop-down, Down), and its labels must come
# to look the same to the pixel.
#
#   windows_language_switch_e2e.sh PATH/TO/windrake.exe
set -uo pipefail

program=${1:?usage: windows_language_switch_e2e.sh PATH/TO/windrake.exe}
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
unset WINEPREFIX
wine_prefix_start display || fail "no Wine prefix"

# The labels lbCapacity and lbDiameter: the client area left of the edits,
# down to below lbDiameter, as the design table places them.
source "${WINDRAKE_FORM_DESIGN:?names generated/form_design.sh of a build folder}"
photograph_labels() {
    local window=$1 output=$2 x y
    local width=${form_edKapacitet[0]} height=$((form_lbDiameter[1] + form_lbDiameter[3]))
    read -r x y < <(xsession_client_origin "$window")
    import -window root -crop "${width}x$height+$x+$y" +repage "$output"
}

language() {
    "$WINE64" reg add 'HKCU\Software\Orvel\Windrake\Parameters' /v Language /t REG_DWORD \
        /d "$1" /f >/dev/null 2>&1 || fail "could not store the language"
}

start() {
    "$WINE64" "$program" >"$XSESSION_DIR/app.log" 2>&1 &
    app_pid=$!
    window=$(xsession_wait_window Windrake 60) || fail "the window did not appear"
}

stop() {
    local status
    xdotool key Escape
    xsession_poll 15 eval "! xsession_alive $app_pid" || fail "Escape did not end the program"
    wait "$app_pid"
    status=$?
    app_pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# The same picture twice in a row: drawing has settled.
settled() {
    photograph_labels "$window" "$XSESSION_DIR/again.png" &&
        [ "$(compare -metric AE "$1" "$XSESSION_DIR/again.png" null: 2>&1)" = 0 ] ||
        { cp "$XSESSION_DIR/again.png" "$1"; false; }
}

language 1
start
photograph_labels "$window" "$XSESSION_DIR/started.png"
xsession_poll 10 settled "$XSESSION_DIR/started.png" || fail "the labels never settled"
stop

language 0
start
xsession_poll 10 settled "$XSESSION_DIR/first.png" || true
xdotool key shift+Tab Down
same() {
    photograph_labels "$window" "$XSESSION_DIR/switched.png" &&
        [ "$(compare -metric AE "$XSESSION_DIR/switched.png" "$XSESSION_DIR/started.png" \
             null: 2>&1)" = 0 ]
}
if ! xsession_poll 10 same; then
    differing=$(compare -metric AE "$XSESSION_DIR/switched.png" "$XSESSION_DIR/started.png" \
                null: 2>&1) || true
    keep=${WINDRAKE_E2E_KEEP:-/tmp}
    mkdir -p "$keep"
    cp "$XSESSION_DIR/switched.png" "$XSESSION_DIR/started.png" "$keep/"
    fail "$differing pixels of the Danish labels differ from a window that started in Dansk" \
         "(both pictures in $keep)"
fi
stop
parameters='HKCU\Software\Orvel\Windrake\Parameters'
grep -Eq 'Language +REG_DWORD +0x1$' <<<"$("$WINE64" reg query "$parameters" /v Language 2>/dev/null | tr -d '\r')" ||
    fail "Dansk was not chosen"
echo "PASS: after the switch to Dansk the labels look as in a window that started in Dansk"
