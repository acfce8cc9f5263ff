#!/usr/bin/env bash
# A stage of the test command that is handed a build without tests fails:
# each test preset, run as the stages run it, over an empty build folder
# fails with "No tests were found", and over a folder with one passing test
# of the kind the preset selects, passes. Every workflow preset that builds
# a configuration with tests runs them, and the scripts run their tests
# through presets only.
#
#   empty_build_test.sh SOURCE_DIR
set -uo pipefail

source_dir=${1:?usage: empty_build_test.sh SOURCE_DIR}
source "$(dirname "$0")/../fail.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/windrake-empty-build.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

# A stand-in source folder: the presets, and the build folders they name.
cp "$source_dir/CMakePresets.json" "$work/"
presets=$(cd "$work" && ctest --list-presets | sed -n 's/^ *"\([^"]*\)".*/\1/p')
[ -n "$presets" ] || fail "no test presets listed"
# The caller's choice of tests (scripts/workflow.sh) does not reach these runs.
unset WINDRAKE_TESTS
for preset in $presets; do
    mkdir -p "$work/build/$preset"
    (cd "$work" && ctest --preset "$preset") >"$work/out" 2>&1 &&
        fail "preset $preset passed over a build with no tests"
    grep -q "No tests were found" "$work/out" ||
        fail "preset $preset failed, but not for want of tests: $(cat "$work/out")"

    cat >"$work/build/$preset/CTestTestfile.cmake" <<'TESTS'
add_test(present true)
set_tests_properties(present PROPERTIES LABELS extended)
TESTS
    (cd "$work" && ctest --preset "$preset") >"$work/out" 2>&1 ||
        fail "preset $preset failed over a build with one passing test: $(cat "$work/out")"
done

untested=$(python3 - "$work/CMakePresets.json" <<'PY'
import json, sys
presets = json.load(open(sys.argv[1]))
tested = {test["configurePreset"] for test in presets["testPresets"] if "configurePreset" in test}
for workflow in presets["workflowPresets"]:
    steps = {step["type"]: step["name"] for step in workflow["steps"]}
    if steps["configure"] in tested and "test" not in steps:
        print(workflow["name"])
PY
) || fail "the workflow presets could not be read"
[ -z "$untested" ] || fail "workflow presets that build tests without running them: $untested"

# Every ctest call of the scripts names a preset.
calls=$(grep -nE '(^|[^-[:alnum:]_])ctest( |$)' "$source_dir"/scripts/* | grep -v -- '--preset' | grep -vE ':[0-9]+: *#')
[ -z "$calls" ] || fail "ctest run without a preset: $calls"
echo "PASS: every test preset fails on a build with no tests ($(echo $presets)), every workflow of a test build runs its tests"
