#!/usr/bin/env bash
# `windrake --version` prints its one line on stdout and ends with status 0
# before any window exists: it runs on Qt's offscreen platform, where a window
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

env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    timeout 20 "$program" --version >"$work/out" 2>"$work/err"
status=$?
[ "$status" -ne 124 ] || fail "still running after 20 s: a window was opened"
[ "$status" -eq 0 ] || fail "exit status $status; stderr: $(cat "$work/err")"
printf 'windrake %s\n' "$version" | cmp -s - "$work/out" ||
    fail "printed '$(cat "$work/out")', not 'windrake $version'"
[ ! -s "$work/err" ] || fail "wrote to stderr: $(cat "$work/err")"
[ -z "$(ls -A "$work/home")" ] || fail "wrote into the home directory: $(find "$work/home" -mindepth 1)"
echo "PASS: windrake --version printed 'windrake $version' and opened no window"
