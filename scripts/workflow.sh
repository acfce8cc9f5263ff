# Runs one workflow preset of CMakePresets.json: configure, build and, for a
# test build, its tests, as one command. A preset cannot say "a job a core",
# so the build and the tests get it here. Sourced by the scripts that build.
#
#   run_workflow PRESET [TEST-REGEX]
#
# TEST-REGEX runs only the tests whose names it matches (the test presets
# read it from WINDRAKE_TESTS); without it every test of the preset runs,
# whatever the caller's environment holds.

run_workflow() {
    local jobs
    jobs=$(nproc)
    WINDRAKE_TESTS=${2:-} CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs \
        cmake --workflow --preset "$1"
}

# The whole of a test script over one workflow preset (scripts/test-arm64,
# test-web-core, test-windows): installs CMake, Ninja and the packages of the
# list named, calls the script's own before_workflow if it has one (once the
# packages are there), then runs the preset's workflow.
#
#   test_workflow PRESET PACKAGE-LIST-NAME [TEST-REGEX]
test_workflow() {
    local preset=$1
    local -n packages=$2
    shift 2
    [ $# -le 1 ] || { echo "usage: $(basename "$0") [TEST-REGEX]" >&2; exit 64; }
    ensure_packages cmake ninja-build "${packages[@]}"
    if declare -F before_workflow >/dev/null; then
        before_workflow
    fi
    run_workflow "$preset" "$@"
}
