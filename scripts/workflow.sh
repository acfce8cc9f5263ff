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
