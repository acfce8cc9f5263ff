# What every end-to-end script of the window program starts with: a private X
# session (scripts/xsession.sh), with "wine" as argument Wine on it instead
# (scripts/wine-env.sh), ended however the script leaves; `fail`
# (tests/fail.sh) with the program's output; and the steps the scripts share.
# Sourced; a script that has more to show on a failure defines e2e_show_more
# before it calls fail.
#
#   e2e_start_window SECONDS COMMAND...   starts the program and waits for its
#                                         window: e2e_window, and its client
#                                         area's origin e2e_client_x, e2e_client_y
#   e2e_list_shot NAME                    photographs the main list's inside
#                                         into $XSESSION_DIR/NAME.png
#   e2e_colours NAME                      prints how many colours that has
#   e2e_expect_exit WHAT [SECONDS]        fails unless the program ends by
#                                         itself with status 0 after WHAT

e2e_here=$(dirname "${BASH_SOURCE[0]}")
source "$e2e_here/../../scripts/xsession.sh"
source "$e2e_here/../../scripts/main-list.sh"
source "$e2e_here/../fail.sh"

fail_context() {
    [ -z "${XSESSION_DIR:-}" ] || [ ! -s "$XSESSION_DIR/app.log" ] || cat "$XSESSION_DIR/app.log"
    if declare -F e2e_show_more >/dev/null; then e2e_show_more; fi
}

if [ "${1:-}" = wine ]; then
    source "$e2e_here/../../scripts/wine-env.sh"
    trap wine_display_stop EXIT
    wine_display_start || fail "no X session with Wine"
    e2e_window_manager=none
else
    trap xsession_stop EXIT
    xsession_start || fail "no X session"
    e2e_window_manager=openbox
fi

e2e_window=
e2e_client_x=
e2e_client_y=
e2e_start_window() {
    local seconds=$1
    shift
    xsession_launch "$@"
    e2e_window=$(xsession_wait_window Windrake "$seconds") || fail "the window did not appear"
    # Without a window manager the program's own window has the focus anyway.
    [ "$e2e_window_manager" = none ] ||
        timeout 10 xdotool windowactivate --sync "$e2e_window" >/dev/null 2>&1 || true
    read -r e2e_client_x e2e_client_y < <(xsession_client_origin "$e2e_window")
}

e2e_list_shot() {
    import -window root -crop "$(main_list_probe "$e2e_client_x" "$e2e_client_y")" +repage \
        "$XSESSION_DIR/$1.png" 2>/dev/null
}

e2e_colours() {
    convert "$XSESSION_DIR/$1.png" -format '%k' info: 2>/dev/null
}

e2e_expect_exit() {
    xsession_wait_exit "${2:-10}" || fail "$1 did not end the program"
    [ "$XSESSION_APP_STATUS" -eq 0 ] ||
        fail "the program ended with status $XSESSION_APP_STATUS after $1"
}
