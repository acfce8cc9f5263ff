#!/usr/bin/env bash
# `windrake.exe --version` and `--help` under Wine, in a prefix of their own
# with the null graphics driver: each prints its text on the standard output
# of whoever started it (a shell's redirection, and cmd's console), ends with
# status 0 before any window exists (a window would stay open until the
# timeout), and leaves the registry without the program's values (the
# settings unit writes them when the window ends). Without an output of any
# kind it still ends at once.
#
#   windows_version_e2e.sh PATH/TO/windrake.exe VERSION
set -uo pipefail
program=${1:?usage: windows_version_e2e.sh PATH/TO/windrake.exe VERSION}
version=${2:?usage: windows_version_e2e.sh PATH/TO/windrake.exe VERSION}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine-env.sh"
source "$here/../fail.sh"
trap wine_prefix_stop EXIT
unset WINEPREFIX
wine_prefix_start || fail "no Wine prefix"

# answer WHAT EXPECTED COMMAND...: COMMAND prints EXPECTED (CR LF line ends
# removed) and ends with status 0 within 20 s.
answer() {
    local what=$1 expected=$2 output status
    shift 2
    output=$(timeout 20 "$@" 2>/dev/null | tr -d '\r')
    status=${PIPESTATUS[0]}
    [ "$status" -ne 124 ] || fail "$what: still running after 20 s: a window was opened"
    [ "$status" -eq 0 ] || fail "$what: exit status $status"
    [ "$output" = "$expected" ] || fail "$what printed '$output', not '$expected'"
}
usage="usage: windrake [--help | --version]
Without options, opens the Windrake window.
  --help     prints this text
  --version  prints the version"
windows_program=$(wine_text winepath -w "$program")

answer "--version" "windrake $version" "$WINE64" "$program" --version
answer "--help" "$usage" "$WINE64" "$program" --help
answer "--version in cmd" "windrake $version" "$WINE64" cmd /c "$windows_program" --version
timeout 20 "$WINE64" "$program" --version >&- 2>&-
status=$?
[ "$status" -eq 0 ] || fail "--version without an output ended with $status"
! "$WINE64" reg query 'HKCU\Software\Orvel\Windrake' >/dev/null 2>&1 ||
    fail "--version or --help wrote the program's values"
echo "PASS: windrake.exe --version and --help printed to their starter and ended without a window"
