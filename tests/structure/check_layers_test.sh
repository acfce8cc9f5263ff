#!/usr/bin/env bash
# scripts/check-layers on a copy of the sources: it passes on the tree as it
# is, and fails, naming the file and line, on each include planted against
# the layers (in a resource script, a file it names); an include downwards
# passes.
#
#   check_layers_test.sh SOURCE_DIR
set -uo pipefail

source_dir=${1:?usage: check_layers_test.sh SOURCE_DIR}
source "$(dirname "$0")/../fail.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/windrake-layers.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
checker=$source_dir/scripts/check-layers

for folder in calc icons languages platform settings window qt win32 web testkit cli bench fuzz tools tests; do
    cp -R "$source_dir/$folder" "$work/"
done
"$checker" "$work" >"$work.out" 2>&1 || fail "the tree itself fails: $(cat "$work.out")"

# file planted | the include it holds | "fails" or "passes"
cases="calc/planted.h|settings/IniMgr.h|fails
settings/planted.cpp|window/main_form_behaviour.h|fails
settings/planted.cpp|platform/linux/posix_file.h|fails
settings/planted.cpp|platform/win32_api.h|passes
platform/planted.h|platform/standin/storage_platform.h|fails
platform/linux/planted.cpp|settings/IniMgr.h|fails
platform/linux/planted.cpp|platform/win32_api.h|passes
platform/linux/planted.cpp|platform/standin/storage_platform.h|passes
platform/browser/planted.cpp|platform/linux/posix_file.h|fails
platform/standin/planted.cpp|platform/linux/posix_file.h|fails
settings/planted.cpp|platform/browser/local_storage.h|fails
window/planted.cpp|qt/main_form.h|fails
qt/planted.cpp|win32/main_form.h|fails
win32/planted.cpp|web/anything.h|fails
calc/planted.cpp|nowhere/header.h|fails
calc/planted.cpp|platform/win32_api.h|fails
cli/planted.cpp|window/main_form_behaviour.h|passes
calc/node_modules/planted.c|qt/main_form.h|passes
calc/build/planted.h|qt/main_form.h|passes
tests/planted.cpp|qt/main_form.h|passes
fuzz/planted.cpp|tests/start_up_table.h|fails
tests/planted.cpp|fuzz/fuzz_support.h|fails
testkit/planted.h|tests/start_up_table.h|fails
testkit/planted.h|qt/main_form.h|fails
testkit/planted.h|calc/capacity.h|passes
fuzz/planted.cpp|testkit/table_or_fault.h|passes
icons/planted.h|calc/capacity.h|fails
win32/planted.rc|qt/windrake.ico|fails
win32/planted.rc|icons/windrake.ico|passes"
while IFS='|' read -r file header expected; do
    mkdir -p "$(dirname "$work/$file")"
    case $file in
        *.rc) line='MAINICON ICON "%s"' ;;
        *) line='#include "%s"' ;;
    esac
    printf "// planted\n#include <vector>\n$line\n" "$header" >"$work/$file"
    "$checker" "$work" >"$work.out" 2>&1
    status=$?
    case $expected in
        fails)
            [ "$status" -eq 1 ] || fail "$file including $header: status $status, not 1"
            grep -q "^$file:3: includes $header" "$work.out" ||
                fail "$file including $header: not reported as $file:3: $(cat "$work.out")"
            [ "$(wc -l <"$work.out")" -eq 1 ] || fail "$file including $header: more reported: $(cat "$work.out")" ;;
        passes)
            [ "$status" -eq 0 ] || fail "$file including $header: reported: $(cat "$work.out")" ;;
    esac
    rm "$work/$file"
done <<<"$cases"
rm -f "$work.out"
echo "PASS: the layers hold, and each planted include against them is reported"
