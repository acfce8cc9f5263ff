#!/usr/bin/env bash
# What `cmake --install` puts where a Linux desktop looks: both programs in
# bin, a valid menu entry that names the window program and its icon, the
# icon in the hicolor theme as PNG at both sizes, the AppStream description
# and the manual pages.
#
#   install_test.sh BUILD_DIR
set -uo pipefail

build=${1:?usage: install_test.sh BUILD_DIR}
prefix=$(mktemp -d "${TMPDIR:-/tmp}/windrake-install.XXXXXX") || exit 1
trap 'rm -rf "$prefix"' EXIT
source "$(dirname "$0")/../fail.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

for program in windrake windrake-table; do
    [ -x "$prefix/bin/$program" ] || fail "no $program in bin"
    [ -f "$prefix/share/man/man1/$program.1.gz" ] || fail "no manual page for $program"
done
[ -f "$prefix/share/metainfo/org.orvel.windrake.metainfo.xml" ] || fail "no AppStream description"

entry=$prefix/share/applications/windrake.desktop
[ -f "$entry" ] || fail "no menu entry"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate missing (package desktop-file-utils)"
desktop-file-validate "$entry" || fail "the menu entry is not valid"
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Exec)" = windrake ] || fail "the entry does not start windrake"
[ "$(key Icon)" = windrake ] || fail "the entry does not name the icon windrake"
[ "$(key Type)" = Application ] || fail "the entry is not an application"

for size in 16 32; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/windrake.png
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    shape=$(identify -format '%m %wx%h %A' "$icon" 2>/dev/null)
    case $shape in
        "PNG ${size}x${size} "[Bb]lend|"PNG ${size}x${size} "[Tt]rue) ;;
        *) fail "the ${size}x${size} icon is '$shape', not a PNG of that size with transparency" ;;
    esac
done
echo "PASS: programs, menu entry, icons, AppStream description and manual pages installed"
