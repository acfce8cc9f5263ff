#!/usr/bin/env bash
# The release's own tools on small fixtures. scripts/release.sh zips the same
# files into the same bytes whatever their times, permissions and order of
# making, dated SOURCE_DATE_EPOCH, and leaves the originals' times alone; it
# records checksums that `sha256sum -c` accepts, a file's line replaced when
# it changes and dropped when it is gone. scripts/compare-packages passes two
# equal folders and names what was planted in a copy: a zip member's time, a
# program's changed bytes, a file only one of them has.
#
#   release_test.sh
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..
source "$here/../fail.sh"
source "$root/scripts/release.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/windrake-release.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH=1700000000   # 2023-11-14 22:13:20 UTC

mkdir -p "$work/files" "$work/other-files" "$work/a" "$work/b"
printf 'first\n' >"$work/files/first.txt"
printf 'second\n' >"$work/files/second.txt"
# The same two files, made the other way round, at another time, with other
# permissions.
printf 'second\n' >"$work/other-files/second.txt"
printf 'first\n' >"$work/other-files/first.txt"
chmod 0700 "$work/other-files/first.txt"
touch -d @86400 "$work/other-files/first.txt"

release_zip "$work/a/files.zip" "$work/files" || fail "release_zip failed"
release_zip "$work/b/files.zip" "$work/other-files" || fail "release_zip failed on the other files"
cmp -s "$work/a/files.zip" "$work/b/files.zip" || fail "the same files gave different zips"
[ "$(unzip -Z1 "$work/a/files.zip" | tr '\n' ' ')" = "first.txt second.txt " ] ||
    fail "members: $(unzip -Z1 "$work/a/files.zip" | tr '\n' ' ')"
[ "$(zipinfo -T -l "$work/a/files.zip" | awk '/\.txt$/ {print $1, $8}' | sort -u)" = "-rw-r--r-- 20231114.221320" ] ||
    fail "members not dated SOURCE_DATE_EPOCH, readable by all: $(zipinfo -T -l "$work/a/files.zip")"
[ "$(stat -c %Y "$work/other-files/first.txt")" = 86400 ] || fail "release_zip changed a file's time"

release_checksums "$work/a/files.zip"
printf 'a program\n' >"$work/a/program.exe"
release_checksums "$work/a/program.exe"
(cd "$work/a" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not verify"
[ "$(awk '{print $2}' "$work/a/SHA256SUMS" | tr '\n' ' ')" = "files.zip program.exe " ] ||
    fail "SHA256SUMS lists: $(cat "$work/a/SHA256SUMS")"
printf 'a changed program\n' >"$work/a/program.exe"
rm "$work/a/files.zip"
release_checksums "$work/a/program.exe"
[ "$(cat "$work/a/SHA256SUMS")" = "$(cd "$work/a" && sha256sum program.exe)" ] ||
    fail "SHA256SUMS after a change and a removal: $(cat "$work/a/SHA256SUMS")"

# Two equal folders, then plants in copies of one.
compare() { bash "$root/scripts/compare-packages" "$work/left" "$work/right" 2>&1; }
mkdir -p "$work/left"
release_zip "$work/left/files.zip" "$work/files"
head -c 4096 /dev/urandom >"$work/left/program.exe"
cp -R "$work/left" "$work/right"
out=$(compare) || fail "equal folders differ: $out"

SOURCE_DATE_EPOCH=1700000060 release_zip "$work/right/files.zip" "$work/files"
out=$(compare) && fail "a zip with its members dated a minute later passed"
grep -q '^differs: files.zip' <<<"$out" || fail "the zip is not named: $out"
grep -q '20231114.221420 first.txt' <<<"$out" || fail "the member's time is not shown: $out"

cp "$work/left/files.zip" "$work/right/files.zip"
printf '\x12\x34\x56\x78' | dd of="$work/right/program.exe" bs=1 seek=136 conv=notrunc status=none
out=$(compare) && fail "a program with four bytes changed passed"
grep -q '^differs: program.exe' <<<"$out" || fail "the program is not named: $out"

cp "$work/left/program.exe" "$work/right/program.exe"
touch "$work/right/extra.txt"
out=$(compare) && fail "a file in one folder only passed"
grep -q '^only in one: extra.txt' <<<"$out" || fail "the extra file is not named: $out"
echo "PASS: zips independent of file times, permissions and order; checksums kept; plants found"
