#!/usr/bin/env bash
# What a blind user hears from the built program on Linux: Orca's speech log
# (spoken_announcements.py) on a private X server, inside a D-Bus session of
# its own that ends with the run.
#
#   speech_e2e.sh PATH/TO/windrake
set -uo pipefail

program=${1:?usage: speech_e2e.sh PATH/TO/windrake}
source "$(dirname "$0")/e2e_session.sh"

[ -x /usr/libexec/at-spi-bus-launcher ] && command -v dbus-run-session >/dev/null &&
    command -v orca >/dev/null && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    fail "Orca or AT-SPI missing: orca, at-spi2-core, dbus and python3-pyatspi (scripts/packages.sh)"

e2e_show_more() {
    [ ! -s "$XSESSION_DIR/orca.out" ] || tail -n 20 "$XSESSION_DIR/orca.out"
}

timeout 200 dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/spoken_announcements.py" \
    "$program" "$XSESSION_DIR" || fail "what Orca said (above)"
