# The Wine side of the Windows tests and runs: where Debian keeps Wine's
# programs (not on PATH), the environment every Wine process of a run gets, a
# fresh headless prefix for one run, and Wine on a private X server. Sourced
# by every script that runs a Windows program.

wine_locate() {
    local dir=/usr/lib/wine
    WINE64=${WINDRAKE_WINE64:-}
    WINESERVER=${WINDRAKE_WINESERVER:-}
    [ -n "$WINE64" ] || { [ -x "$dir/wine64" ] && WINE64=$dir/wine64; } ||
        WINE64=$(command -v wine64 || true)
    [ -n "$WINESERVER" ] || { [ -x "$dir/wineserver64" ] && WINESERVER=$dir/wineserver64; } ||
        WINESERVER=$(command -v wineserver || true)
    if [ -z "$WINE64" ] || [ -z "$WINESERVER" ]; then
        echo "Wine not found: install Debian's wine64 package" >&2
        return 1
    fi
    export WINEARCH=win64
    # Quiet, and a crash ends the process with a failure status at once
    # instead of starting the debugger (which can report 0 or wait forever).
    # No desktop menu entries in the user's home, and no .NET or HTML engine
    # installs: the prefix boots faster.
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="winedbg.exe=d;winemenubuilder.exe=d;mscoree=d;mshtml=d"
}

# Makes a prefix in a new temporary folder and exports WINEPREFIX. With the
# null graphics driver, windows and message boxes can be created without any
# display; a test closes them itself. With "display" as argument the prefix
# keeps Wine's X11 driver instead, for runs on the X server in DISPLAY. The
# wineserver that then stays up for the whole run saves every test program
# several seconds of start-up.
wine_prefix_start() {
    wine_locate || return 1
    local graphics=(reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f)
    [ "${1:-}" != display ] || graphics=(cmd /c exit)
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/windrake-wine.XXXXXX")
    export WINEPREFIX
    local log="$WINEPREFIX.log"
    if ! { env -u DISPLAY -u WAYLAND_DISPLAY "$WINE64" wineboot --init &&
           env -u DISPLAY -u WAYLAND_DISPLAY "$WINE64" "${graphics[@]}" &&
           "$WINESERVER" -k && "$WINESERVER" -w; } >"$log" 2>&1; then
        echo "Preparing the Wine prefix failed:" >&2
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
    "$WINESERVER" -p
    # The first program of a prefix starts Wine's services, which then live as
    # long as the server. Started from a test, they would inherit its output
    # pipe, and whoever reads that pipe would wait for them.
    "$WINE64" cmd /c exit </dev/null >/dev/null 2>&1
}

# Stops the run's wineserver and every Wine process of the prefix, and
# removes the prefix. Safe to call more than once or after a failed start.
wine_prefix_stop() {
    [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] || return 0
    "$WINESERVER" -k >/dev/null 2>&1 || true
    "$WINESERVER" -w >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    unset WINEPREFIX
}

# For scripts that wait for programs which return at once and go on in the
# background (an uninstaller that has copied itself away): wine_server_end
# ends the run's persistent wineserver, with every program of the prefix;
# each program started after it brings up a server that ends with the
# prefix's last program, and wine_wait waits for that. (While the persistent
# server is up, wineserver -w never returns.)
wine_server_end() {
    "$WINESERVER" -k
    "$WINESERVER" -w
}
wine_wait() { "$WINESERVER" -w; }

# A Windows program's output as text: LF line ends, Wine's messages dropped.
wine_text() { "$WINE64" "$@" 2>/dev/null | tr -d '\r'; }

# Wine on a private X server (scripts/xsession.sh, sourced first) without a
# window manager, so that Wine's windows get Alt+Space themselves, in a prefix
# of its own with Wine's X11 driver, whatever prefix the caller uses.
# wine_display_stop ends the program started with xsession_launch, the
# prefix and the X server (call from a trap).
wine_display_start() {
    XSESSION_WINDOW_MANAGER=none xsession_start || return 1
    unset WINEPREFIX
    wine_prefix_start display
}

wine_display_stop() {
    xsession_end_app
    wine_prefix_stop
    xsession_stop
}
