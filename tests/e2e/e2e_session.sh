# What every end-to-end script of the window program starts with: a private X
# session (scripts/xsession.sh), the program's process ended and the session
# stopped however the script leaves, and `fail`, which reports with the
# program's output. Sourced; a script that has more to show on a failure
# defines e2e_show_more before it calls fail.
#
#   app_pid        the program's process, once the script has started it

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xsession.sh"

app_pid=
e2e_cleanup() {
    [ -z "$app_pid" ] || xsession_end_process "$app_pid"
    xsession_stop
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -z "${XSESSION_DIR:-}" ] || [ ! -s "$XSESSION_DIR/app.log" ] || cat "$XSESSION_DIR/app.log" >&2
    if declare -F e2e_show_more >/dev/null; then e2e_show_more >&2; fi
    exit 1
}

xsession_start || fail "no X session"
