#!/usr/bin/env bash
# The Windows program under Wine on a private X server with no window
# manager: the captions that a change of language gives the labels are drawn
# whole. Dansk is chosen by keys (Shift+Tab to the drop-down, Down), the
# labels' area is photographed, the program ends by Escape (storing Dansk);
# a second run starts in Dansk, and its labels, drawn once from the start,
# must look the same to the pixel.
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

# The labels lbCapacity and lbDiameter: the client area left of the edits
# (which start at x 152), down to below lbDiameter (32 + 13).
photograph_labels() {
    local window=$1 output=$2 x y
    read -r x y < <(xsession_client_origin "$window")
    import -window root -crop "150x50+$x+$y" +repage "$output"
}

# One run: optionally switch to Dansk first; photograph; end by Escape.
run() {
    local switch=$1 output=$2 window status
    "$WINE64" "$program" >"$XSESSION_DIR/app.log" 2>&1 &
    app_pid=$!
    window=$(xsession_wait_window Windrake 60) || fail "the window did not appear"
    sleep 1
    if [ "$switch" = yes ]; then
        xdotool key shift+Tab Down
    fi
    sleep 1
    photograph_labels "$window" "$output"
    xdotool key Escape
    xsession_poll 15 eval "! xsession_alive $app_pid" || fail "Escape did not end the program"
    wait "$app_pid"
    status=$?
    app_pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

run yes "$XSESSION_DIR/switched.png"
"$WINE64" reg query 'HKCU\Software\Orvel\Windrake\Parameters' /v Language 2>/dev/null |
    tr -d '\r' | grep -Eq 'Language +REG_DWORD +0x1$' || fail "Dansk was not chosen"
run no "$XSESSION_DIR/started.png"

differing=$(compare -metric AE "$XSESSION_DIR/switched.png" "$XSESSION_DIR/started.png" \
            null: 2>&1) || true
if [ "$differing" != 0 ]; then
    mkdir -p "${WINDRAKE_E2E_KEEP:-/tmp}"
    cp "$XSESSION_DIR/switched.png" "$XSESSION_DIR/started.png" "${WINDRAKE_E2E_KEEP:-/tmp}/"
    fail "$differing pixels of the Danish labels differ from a window that started in Dansk" \
         "(both pictures in ${WINDRAKE_E2E_KEEP:-/tmp})"
fi
echo "PASS: after the switch to Dansk the labels look as in a window that started in Dansk"
