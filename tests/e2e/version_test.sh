#!/usr/bin/env bash
# `windrake --version` and `--help` print their answer on stdout and end with
# status 0 before any window exists: it runs on Qt's offscreen platform, where a window
# would stay open until the timeout, with no display to connect to, and with
# a configuration directory of its own that must stay empty (the settings
# unit writes its values when the program ends).
#
#   version_test.sh PATH/TO/windrake VERSION
set -uo pipefail

program=${1:?usage: version_test.sh PATH/TO/windrake VERSION}
version=${2:?usage: version_test.sh PATH/TO/windrake VERSION}
work=$(mktemp -d "${TMPDIR:-/tmp}/windrake-version.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
mkdir "$work/home"
source "$(dirname "$0")/../fail.sh"

# answer OPTION EXPECTED: the option prints EXPECTED and nothing else.
answer() {
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
        HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        timeout 20 "$program" "$1" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -ne 124 ] || fail "$1: still running after 20 s: a window was opened"
    [ "$status" -eq 0 ] || fail "$1: exit status $status; stderr: $(cat "$work/err")"
    printf '%s\n' "$2" | cmp -s - "$work/out" || fail "$1 printed '$(cat "$work/out")', not '$2'"
    [ ! -s "$work/err" ] || fail "$1 wrote to stderr: $(cat "$work/err")"
    [ -z "$(ls -A "$work/home")" ] || fail "$1 wrote into the home directory: $(find "$work/home" -mindepth 1)"
}
answer --version "windrake $version"
answer --help "usage: windrake [--help | --version]
Without options, opens the Windrake window.
  --help     prints this text
  --version  prints the version"
echo "PASS: windrake --version and --help printed their answers and opened no window"
