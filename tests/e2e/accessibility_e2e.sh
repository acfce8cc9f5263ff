#!/usr/bin/env bash
# The built program as a screen reader meets it on Linux: its tree over
# AT-SPI (accessibility_tree.py) on a private X server, inside a D-Bus
# session of its own that ends with the run.
#
#   accessibility_e2e.sh PATH/TO/windrake VERSION
set -uo pipefail

program=${1:?usage: accessibility_e2e.sh PATH/TO/windrake VERSION}
version=${2:?usage: accessibility_e2e.sh PATH/TO/windrake VERSION}
source "$(dirname "$0")/e2e_session.sh"

[ -x /usr/libexec/at-spi-bus-launcher ] && command -v dbus-run-session >/dev/null &&
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    fail "AT-SPI missing: at-spi2-core, dbus and python3-pyatspi (scripts/packages.sh)"

timeout 100 dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/accessibility_tree.py" \
    "$program" "$version" "$XSESSION_DIR/app.log" || fail "the accessible tree (above)"
