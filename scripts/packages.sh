# Debian 12 packages the build and the tests need, and the one function that
# installs whichever of them are missing. Sourced by every script that builds.

# fonts-liberation: the Arial-metric face that stands in for the window's
# design font, so the captions fit their designed places.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev fonts-liberation)
# desktop-file-utils: checks the installed menu entry; python3: checks the
# links of README.md and docs/, the committed Windows icon and the folders'
# layers (scripts/check-layers); time: the start-up benchmark's measure of a
# whole run (bench/startup/run-startup-bench); zip and unzip: the release's
# tools on their fixtures (tests/package/release_test.sh) and the zips' checks;
# at-spi2-core, dbus-daemon and python3-pyatspi: the window's tree as a screen
# reader reads it, over AT-SPI in a D-Bus session of its own
# (tests/e2e/accessibility_e2e.sh); orca: what that screen reader says
# (tests/e2e/speech_e2e.sh).
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev
               xvfb xauth xdotool openbox x11-apps x11-utils imagemagick desktop-file-utils
               python3 time zip unzip at-spi2-core dbus-daemon python3-pyatspi orca)
# The Debian package and its checks: CPack's DEB generator finds the
# dependencies with dpkg-shlibdeps (dpkg-dev) on the files that `file` calls
# executables; lintian, appstreamcli (appstream), desktop-file-validate and
# man check what it holds.
PACKAGE_PACKAGES=(dpkg-dev file lintian appstream desktop-file-utils man-db)
# The Windows build and its tests under Wine: the POSIX-threads MinGW-w64
# compiler, GoogleTest's sources to compile for Windows, Wine's 64-bit loader
# (its wineserver and DLLs come with it as libwine), the private X server and
# key tool of the window's end-to-end run, zip and NSIS (makensis) for
# scripts/package-windows and the setup program's test, ImageMagick for the
# setup's pictures too, and osslsigncode and openssl to sign the packages
# with a certificate made for the signing test.
WINDOWS_TEST_PACKAGES=(g++-mingw-w64-x86-64-posix googletest wine64
                       xvfb xauth xdotool x11-utils imagemagick zip nsis osslsigncode openssl)
# The fuzz targets (scripts/fuzz): clang, and its runtime libraries with
# libFuzzer and the sanitizers.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The ARM64 build and its tests under qemu-user: the cross compiler (with the
# target's C and C++ libraries), the user-mode emulator and GoogleTest's
# sources to compile for ARM64.
ARM64_TEST_PACKAGES=(g++-aarch64-linux-gnu qemu-user googletest)
# The WebAssembly build and its tests under node: emscripten (with the acorn
# its optimiser needs), node, and GoogleTest's sources to compile for it.
WEB_CORE_PACKAGES=(emscripten nodejs node-acorn googletest)
# The browser edition's page, its tests and its zip: Debian's chromium (the
# tests drive it headless), ImageMagick to draw the icons, zip, and python3
# for scripts/run --web's static server. npm comes with some builds of node;
# ensure_web_packages adds Debian's only where no npm is found.
WEB_PAGE_PACKAGES=(chromium imagemagick zip python3 nodejs)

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

ensure_web_packages() {
    ensure_packages "${WEB_PAGE_PACKAGES[@]}"
    command -v npm >/dev/null || ensure_packages npm
}
