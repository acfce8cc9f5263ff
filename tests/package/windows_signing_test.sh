#!/usr/bin/env bash
# scripts/package-windows with a certificate named: with one made here
# (self-signed, for code signing), windrake.exe and windrake-table.exe in the
# zip, the setup program, and the uninstaller and programs it installs (under
# Wine) carry an Authenticode signature by it that osslsigncode verifies;
# without its signature a signed program is the unsigned build's, byte for
# byte. The unsigned setup program (made without a certificate) has none.
#
#   windows_signing_test.sh UNSIGNED_SETUP.exe
set -uo pipefail
unsigned_setup=${1:?usage: windows_signing_test.sh UNSIGNED_SETUP.exe}
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..
source "$here/../fail.sh"
source "$root/scripts/wine-env.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/windrake-signing.XXXXXX") || exit 1
trap 'wine_prefix_stop; rm -rf "$work"' EXIT

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Windrake signing test" \
    -addext extendedKeyUsage=codeSigning -keyout "$work/key.pem" -out "$work/cert.pem" \
    >"$work/openssl.log" 2>&1 || fail "no certificate: $(cat "$work/openssl.log")"

WINDRAKE_SIGN_CERT=$work/cert.pem WINDRAKE_SIGN_KEY=$work/key.pem \
    "$root/scripts/package-windows" --output "$work/signed" >"$work/package.log" 2>&1 ||
    fail "signed packaging failed: $(tail -n 20 "$work/package.log")"
zip=$(tail -n 2 "$work/package.log" | head -n 1)
setup=$(tail -n 1 "$work/package.log")
grep -qF "osslsigncode remove-signature" "$work/package.log" ||
    fail "package-windows does not say how to compare a signed program with its twin"
(cd "$work/signed" && sha256sum --quiet -c SHA256SUMS) || fail "the signed packages' SHA256SUMS do not verify"

# signed PROGRAM: signed by the test's certificate, verified against it.
signed() {
    local report
    report=$(osslsigncode verify -CAfile "$work/cert.pem" -in "$1" 2>&1)
    grep -q "^Signature verification: ok" <<<"$report" &&
        grep -qF "Windrake signing test" <<<"$report" ||
        fail "$(basename "$1") is not signed by the test's certificate:
$report"
}
unzip -q "$zip" '*.exe' -d "$work/zip" || fail "no programs in $zip"
for program in "$work/zip"/windrake.exe "$work/zip"/windrake-table.exe "$setup"; do
    signed "$program"
done
stage=$root/build/windows/packaging/windows/stage
for program in windrake.exe windrake-table.exe; do
    osslsigncode remove-signature -in "$work/zip/$program" -out "$work/$program" >/dev/null ||
        fail "could not remove $program's signature"
    cmp -s "$work/$program" "$stage/$program" || fail "$program without its signature is not the unsigned build's"
done
! osslsigncode verify -CAfile "$work/cert.pem" -in "$unsigned_setup" >/dev/null 2>&1 ||
    fail "$(basename "$unsigned_setup"), made without a certificate, is signed"

# The uninstaller exists only once the setup has written it.
wine_prefix_start || fail "no Wine prefix"
"$WINE64" "$setup" /S || fail "the signed setup program failed"
folder=$(wine_text winepath -u "$(wine_text cmd /c echo '%LOCALAPPDATA%')\\Programs\\Windrake")
for program in uninstall.exe windrake.exe; do
    [ -f "$folder/$program" ] || fail "the signed setup installed no $program"
    signed "$folder/$program"
done
echo "PASS: signed with a certificate, both programs, the setup program and its uninstaller" \
     "verify, and without the signature the programs are the unsigned build's"
