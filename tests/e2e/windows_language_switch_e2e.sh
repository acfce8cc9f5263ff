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
source "$(dirname "$0")/e2e_session.sh" wine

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
    e2e_start_window 60 "$WINE64" "$program"
    window=$e2e_window
}

stop() {
    xdotool key Escape
    e2e_expect_exit "Escape" 15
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
