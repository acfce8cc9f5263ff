# A private X display for scripted runs of the window program: Xvfb on the
# first free display number, the openbox window manager on it (none with
# XSESSION_WINDOW_MANAGER=none, as Wine's windows want to get Alt+Space
# themselves), the program run on it, and helpers to find a window and
# photograph the screen. Sourced by the scripts that run the window program on
# a display of their own.
#
#   xsession_start [WIDTHxHEIGHTxDEPTH]   exports DISPLAY; XSESSION_DIR is a
#                                         scratch folder removed by xsession_stop,
#                                         and XDG_CONFIG_HOME a fresh folder in it
#                                         (the program's settings store)
#   xsession_stop                         ends the program, openbox and Xvfb
#                                         (call from a trap)
#   xsession_launch COMMAND...            starts the program in the background,
#                                         its output in $XSESSION_DIR/app.log;
#                                         XSESSION_APP_PID is its process
#   xsession_wait_exit SECONDS            waits for the program to end by
#                                         itself: XSESSION_APP_STATUS is then its
#                                         exit status; fails (and ends it) if it
#                                         runs on
#   xsession_end_app                      ends the program if it still runs
#   xsession_wait_window TITLE [SECONDS]  prints the id of the visible window
#   xsession_client_origin WINDOW         prints "X Y" of its client area
#   xsession_frame_geometry WINDOW        prints WxH+X+Y of window plus frame

XSESSION_XVFB_PID=
XSESSION_WM_PID=
XSESSION_DIR=
XSESSION_APP_PID=
XSESSION_APP_STATUS=

xsession_require() {
    local tool missing=()
    local tools=(Xvfb xdotool xprop xwininfo import convert compare)
    [ "${XSESSION_WINDOW_MANAGER:-openbox}" = none ] || tools+=(openbox)
    for tool in "${tools[@]}"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "xsession: missing tools: ${missing[*]} (see scripts/packages.sh)" >&2
        return 1
    fi
}

# Runs "$@" every 0.1 s until it succeeds; fails after $1 seconds.
xsession_poll() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

xsession_start() {
    xsession_require || return 1
    XSESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/windrake-x.XXXXXX") || return 1
    chmod 700 "$XSESSION_DIR"
    # -displayfd: the server takes the first free display number itself and
    # writes it once it accepts connections, so parallel runs never collide.
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset \
        3>"$XSESSION_DIR/display" >"$XSESSION_DIR/xvfb.log" 2>&1 &
    XSESSION_XVFB_PID=$!
    if ! xsession_poll 15 grep -q '[0-9]' "$XSESSION_DIR/display"; then
        echo "xsession: Xvfb did not start:" >&2
        cat "$XSESSION_DIR/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(tr -dc '0-9' <"$XSESSION_DIR/display")"
    export XDG_RUNTIME_DIR="$XSESSION_DIR"
    # Scripted runs keep their settings apart from the user's.
    export XDG_CONFIG_HOME="$XSESSION_DIR/config"
    mkdir -p "$XDG_CONFIG_HOME"
    unset XAUTHORITY QT_QPA_PLATFORM WAYLAND_DISPLAY
    [ "${XSESSION_WINDOW_MANAGER:-openbox}" != none ] || return 0
    openbox --sm-disable >"$XSESSION_DIR/openbox.log" 2>&1 &
    XSESSION_WM_PID=$!
    if ! xsession_poll 15 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
        echo "xsession: openbox did not start:" >&2
        cat "$XSESSION_DIR/openbox.log" >&2
        return 1
    fi
}

# Running, as opposed to gone or ended but not yet reaped.
xsession_alive() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}

# Ends one of our own background processes: politely, then by force.
xsession_end_process() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || true
    if ! xsession_poll 5 eval "! xsession_alive $pid"; then
        kill -9 "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

xsession_launch() {
    "$@" >"$XSESSION_DIR/app.log" 2>&1 &
    XSESSION_APP_PID=$!
}

xsession_wait_exit() {
    local seconds=$1
    XSESSION_APP_STATUS=
    if ! xsession_poll "$seconds" eval "! xsession_alive $XSESSION_APP_PID"; then
        xsession_end_app
        return 1
    fi
    local status=0
    wait "$XSESSION_APP_PID" || status=$?
    XSESSION_APP_STATUS=$status
    XSESSION_APP_PID=
}

xsession_end_app() {
    xsession_end_process "$XSESSION_APP_PID"
    XSESSION_APP_PID=
}

xsession_stop() {
    xsession_end_app
    xsession_end_process "$XSESSION_WM_PID"
    xsession_end_process "$XSESSION_XVFB_PID"
    XSESSION_WM_PID=
    XSESSION_XVFB_PID=
    [ -z "$XSESSION_DIR" ] || rm -rf "$XSESSION_DIR"
    XSESSION_DIR=
}

xsession_wait_window() {
    local title=$1 seconds=${2:-20} id
    id=$(timeout "$seconds" xdotool search --sync --onlyvisible --name "^${title}\$" 2>/dev/null |
         head -n 1) || true
    [ -n "$id" ] || { echo "xsession: no window \"$title\" within ${seconds} s" >&2; return 1; }
    echo "$id"
}

xsession_client_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                             END {print x, y}'
}

xsession_frame_geometry() {
    local x y w h extents left right top bottom
    read -r x y < <(xsession_client_origin "$1")
    w=$(xwininfo -id "$1" | awk '/Width:/ {print $NF}')
    h=$(xwininfo -id "$1" | awk '/Height:/ {print $NF}')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
    echo "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))"
}
