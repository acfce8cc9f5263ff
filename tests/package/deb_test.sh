#!/usr/bin/env bash
# The Debian package as a user's system would get it: exactly the expected
# files, dependencies found from the programs, the licence in its copyright
# file, its checksum in SHA256SUMS beside it, a valid menu entry, AppStream
# description and manual pages, no lintian errors, and the programs working
# from a throwaway root the package is unpacked into.
#
#   deb_test.sh PATH/TO/windrake_VERSION-REVISION_ARCH.deb VERSION
set -uo pipefail

deb=${1:?usage: deb_test.sh PACKAGE.deb VERSION}
version=${2:?usage: deb_test.sh PACKAGE.deb VERSION}
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d "${TMPDIR:-/tmp}/windrake-deb.XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT
source "$here/../fail.sh"

[ "$(basename "$deb")" = "windrake_${version}-1_$(dpkg --print-architecture).deb" ] || fail "package named $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = windrake ] || fail "package name '$(field Package)'"
[ "$(field Version)" = "${version}-1" ] || fail "version '$(field Version)'"
depends=$(field Depends)
depended=$(sed 's/([^)]*)//g; s/ //g' <<<"$depends" | tr ',' '\n')
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6; do
    grep -qxF "$library" <<<"$depended" || fail "Depends lacks $library: $depends"
done

expected="/usr/bin/windrake
/usr/bin/windrake-table
/usr/share/applications/windrake.desktop
/usr/share/doc/windrake/changelog.Debian.gz
/usr/share/doc/windrake/copyright
/usr/share/icons/hicolor/16x16/apps/windrake.png
/usr/share/icons/hicolor/32x32/apps/windrake.png
/usr/share/man/man1/windrake-table.1.gz
/usr/share/man/man1/windrake.1.gz
/usr/share/metainfo/org.orvel.windrake.metainfo.xml"
files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | LC_ALL=C sort)
[ "$files" = "$expected" ] || fail "files differ from the expected list:
$(diff <(echo "$expected") <(echo "$files"))"

dpkg -x "$deb" "$root" || fail "dpkg -x failed"

# The licence, word for word in Debian's form, and the checksum beside the
# package.
license=$here/../../LICENSE
copyright=$root/usr/share/doc/windrake/copyright
grep -qxF "Copyright: $(sed -n '1s/^Copyright (c) //p' "$license")" "$copyright" ||
    fail "the copyright file names other holders than LICENSE"
[ "$(awk '/^License: Expat$/ {n++; next} n == 2 {sub(/^ /, ""); sub(/^\.$/, ""); print}' "$copyright")" = \
  "$(tail -n +3 "$license")" ] || fail "the copyright file's licence is not LICENSE's"
(cd "$(dirname "$deb")" && grep -qw "$(basename "$deb")" SHA256SUMS && sha256sum --quiet -c SHA256SUMS) ||
    fail "SHA256SUMS beside the package does not verify it"

desktop-file-validate "$root/usr/share/applications/windrake.desktop" || fail "menu entry not valid"
metainfo=$root/usr/share/metainfo/org.orvel.windrake.metainfo.xml
appstreamcli validate --no-net "$metainfo" >/dev/null || {
    appstreamcli validate --no-net "$metainfo"
    fail "AppStream description not valid"
}
grep -q "<launchable type=\"desktop-id\">windrake.desktop</launchable>" "$metainfo" ||
    fail "the AppStream description does not launch windrake.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream description lacks release $version"

for page in windrake windrake-table; do
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$out" ] || fail "man $page warns: $out"
done
manual=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/usr/share/man/man1/windrake-table.1.gz" 2>/dev/null)
for section in SYNOPSIS OPTIONS OUTPUT "EXIT STATUS" FILES; do
    grep -q "^$section" <<<"$manual" || fail "man windrake-table has no $section section"
done

table=$("$root/usr/bin/windrake-table" 100 0.40) || fail "windrake-table 100 0.40 failed"
[ "$(wc -l <<<"$table")" -eq 30 ] || fail "windrake-table printed $(wc -l <<<"$table") rows, not 30"
[ "$(sed -n 1p <<<"$table")" = "$(printf '0.05\t6400')" ] || fail "first row '$(sed -n 1p <<<"$table")'"
[ "$(sed -n 8p <<<"$table")" = "$(printf '0.40\t100')" ] || fail "row 0.40 is '$(sed -n 8p <<<"$table")'"
[ "$("$root/usr/bin/windrake-table" --version)" = "windrake-table $version" ] ||
    fail "windrake-table --version"
bash "$here/../e2e/version_test.sh" "$root/usr/bin/windrake" "$version" >/dev/null ||
    fail "the installed windrake does not answer --version"

lintian --fail-on error "$deb" || fail "lintian reports errors"
echo "PASS: $(basename "$deb"): files, dependencies, licence, checksum, menu entry, AppStream, manual pages, programs"
