#!/usr/bin/env bash
# The Windows zip and the browser edition's zip as scripts/package-windows and
# scripts/package-web leave them: each holds the licence, word for word (CR LF
# for Windows), the Windows one exactly its two programs, README.txt and
# LICENSE.txt; every member is dated the commit's time (SOURCE_DATE_EPOCH
# when that is set); the programs' PE headers carry no time;
# build/SHA256SUMS verifies both zips and the setup program.
#
#   zips_test.sh WINDOWS.zip WEB.zip
set -uo pipefail
windows_zip=${1:?usage: zips_test.sh WINDOWS.zip WEB.zip}
web_zip=${2:?usage: zips_test.sh WINDOWS.zip WEB.zip}
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..
source "$here/../fail.sh"
source "$root/scripts/release.sh"

# The time the package scripts date everything with.
commit_time=$(cd "$root" && release_begin && echo "$SOURCE_DATE_EPOCH")
# A zip keeps times to two seconds, odd ones rounded up, in the local time
# of whoever zipped: UTC here.
zip_time=$(TZ=UTC date -d "@$(((commit_time + 1) / 2 * 2))" +%Y%m%d.%H%M%S)

# check_zip ZIP LICENSE_MEMBER LINE_END
check_zip() {
    local zip=$1 name
    name=$(basename "$zip")
    [ -f "$zip" ] || fail "no $zip"
    [ "$(unzip -p "$zip" "$2" | tr -d '\r')" = "$(cat "$root/LICENSE")" ] ||
        fail "$name: $2 is not LICENSE"
    [ "$(unzip -p "$zip" "$2" | grep -c $'\r$')" = "$3" ] || fail "$name: $2's line ends"
    dates=$(zipinfo -T -l "$zip" | awk 'NF >= 9 && $1 ~ /^-/ {print $8}' | sort -u)
    [ "$dates" = "$zip_time" ] || fail "$name: members dated $dates, not the commit's $zip_time"
}

check_zip "$windows_zip" LICENSE.txt "$(wc -l <"$root/LICENSE")"
[ "$(unzip -Z1 "$windows_zip" | tr '\n' ' ')" = "LICENSE.txt README.txt windrake-table.exe windrake.exe " ] ||
    fail "Windows zip holds: $(unzip -Z1 "$windows_zip" | tr '\n' ' ')"
programs=$(mktemp -d "${TMPDIR:-/tmp}/windrake-zip.XXXXXX") || exit 1
trap 'rm -rf "$programs"' EXIT
unzip -q "$windows_zip" '*.exe' -d "$programs"
for program in "$programs"/*.exe; do
    stamp=$(x86_64-w64-mingw32-objdump -p "$program" | awk '/^Time\/Date/ {print $2, $3, $4, $5, $6}')
    [ "$stamp" = "Thu Jan 1 00:00:00 1970" ] || fail "$(basename "$program") dated $stamp in its PE header"
done

check_zip "$web_zip" LICENSE 0
grep -qx index.html <<<"$(unzip -Z1 "$web_zip")" || fail "the web zip has no index.html at its top"

folder=$(dirname "$windows_zip")
[ "$(dirname "$web_zip")" = "$folder" ] || fail "the zips are in different folders"
listed=$(awk '{print $2}' "$folder/SHA256SUMS" | tr '\n' ' ')
for file in "$windows_zip" "$web_zip" "$folder"/windrake-*-setup.exe; do
    grep -qw "$(basename "$file")" <<<"$listed" || fail "SHA256SUMS does not list $(basename "$file")"
done
(cd "$folder" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not verify"
echo "PASS: both zips hold the licence, are dated the commit's time, and verify by SHA256SUMS"
