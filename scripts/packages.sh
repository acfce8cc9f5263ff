# Debian 12 packages the build and the tests need, and the one function that
# installs whichever of them are missing. Sourced by every script that builds.

# fonts-liberation: the Arial-metric face that stands in for the window's
# design font, so the captions fit their designed places.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev fonts-liberation)
# desktop-file-utils: checks the installed menu entry; python3: the check of
# the folders' layers (scripts/check-layers).
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev
               xvfb xauth xdotool openbox x11-apps x11-utils imagemagick desktop-file-utils
               python3)
# The Debian package and its checks: CPack's DEB generator finds the
# dependencies with dpkg-shlibdeps (dpkg-dev) on the files that `file` calls
# executables; lintian, appstreamcli (appstream), desktop-file-validate and
# man check what it holds.
PACKAGE_PACKAGES=(dpkg-dev file lintian appstream desktop-file-utils man-db)
# The Windows build and its tests under Wine: the POSIX-threads MinGW-w64
# compiler, GoogleTest's sources to compile for Windows, Wine's 64-bit loader
# (its wineserver and DLLs come with it as libwine), the private X server and
# key tool of the window's end-to-end run, and zip for scripts/package-windows.
WINDOWS_TEST_PACKAGES=(g++-mingw-w64-x86-64-posix googletest wine64
                       xvfb xauth xdotool x11-utils imagemagick zip)
# The fuzz targets (scripts/fuzz): clang, and its runtime libraries with
# libFuzzer and the sanitizers.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The ARM64 build and its tests under qemu-user: the cross compiler (with the
# target's C and C++ libraries), the user-mode emulator and GoogleTest's
# sources to compile for ARM64.
ARM64_TEST_PACKAGES=(g++-aarch64-linux-gnu qemu-user googletest)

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
