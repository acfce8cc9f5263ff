#!/usr/bin/env bash
# Runs a test program of the Windows window in a Wine prefix of its own whose
# screen has 144 pixels per inch (150 %), as a user sets it in the Control
# Panel (HKCU\Control Panel\Desktop\LogPixels); WINDRAKE_TEST_DPI tells the
# program what it must find.
#
#   high_dpi_run.sh PATH/TO/PROGRAM.exe [ARGS...]
set -uo pipefail
program=${1:?usage: high_dpi_run.sh PATH/TO/PROGRAM.exe [ARGS...]}
shift
source "$(dirname "$0")/../../scripts/wine-env.sh"

trap wine_prefix_stop EXIT
unset WINEPREFIX
wine_prefix_start || exit 1
"$WINE64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f \
    >/dev/null 2>&1 || { echo "FAIL: could not set LogPixels" >&2; exit 1; }
WINDRAKE_TEST_DPI=144 "$WINE64" "$program" "$@"
