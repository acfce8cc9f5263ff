# Debian 12 packages the build and the tests need, and the one function that
# installs whichever of them are missing. Sourced by scripts/run and scripts/test.

# fonts-liberation: the Arial-metric face that stands in for the window's
# design font, so the captions fit their designed places.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev fonts-liberation)
# desktop-file-utils: checks the installed menu entry.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev
               xvfb xauth xdotool openbox x11-apps x11-utils imagemagick desktop-file-utils)
# The Windows build and its tests under Wine: the POSIX-threads MinGW-w64
# compiler, GoogleTest's sources to compile for Windows, Wine's 64-bit loader
# (its wineserver and DLLs come with it as libwine), the private X server and
# key tool of the window's end-to-end run, and zip for scripts/package-windows.
WINDOWS_TEST_PACKAGES=(g++-mingw-w64-x86-64-posix googletest wine64
                       xvfb xauth xdotool x11-utils imagemagick zip)

ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
