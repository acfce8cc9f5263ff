# `fail MESSAGE`: what a test script calls at the first fault it finds. It
# prints "FAIL: MESSAGE", then whatever the function fail_context (if the
# script defines one) adds, all on stderr, and ends the script with status 1.
# Sourced by the shell tests.

fail() {
    echo "FAIL: $*" >&2
    if declare -F fail_context >/dev/null; then fail_context >&2; fi
    exit 1
}
