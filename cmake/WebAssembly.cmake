# The build for WebAssembly with Debian's emscripten (`emcmake cmake ...`):
# the calculation core, the settings unit over the browser's storage, the
# window's behaviour and the web front end. Included by the top-level
# CMakeLists.txt when the toolchain is emscripten's.

# WebAssembly's long double is not the x87 format: the software type is used
# there anyway (calc/extended.h).

# Without these exceptions are compiled out, and the first fault would end
# the module with a bare number. WebAssembly's own exception handling (as
# opposed to emscripten's JavaScript emulation) is the smallest and fastest,
# and runs in Node 20 and every current browser. Both steps need it.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# libc++ declares its string and stream templates as instantiated in its own
# library, which the compiler then calls rather than inlines: building a
# table's texts a character at a time took several times as long. Here every
# use is instantiated, and inlined, where it is made.
add_compile_definitions(_LIBCPP_DISABLE_EXTERN_TEMPLATE)

# Test programs run under node. emcmake passes node a flag that Node 20
# refuses, and Node 20's fetch cannot load the .wasm beside a program from
# disk, so the emulator is set here.
find_program(WINDRAKE_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${WINDRAKE_NODE} --no-experimental-fetch)

# No desktop window and no Google Benchmark for WebAssembly.
set(WINDRAKE_GUI OFF)
set(WINDRAKE_BENCH OFF)

# emcc's optimiser (-O2 and above at link time) runs on node and needs acorn,
# which Debian installs outside node's default search path.
find_path(WINDRAKE_NODE_MODULES acorn PATHS /usr/share/nodejs /usr/lib/nodejs
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(WINDRAKE_NODE_MODULES)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${WINDRAKE_NODE_MODULES})
endif()
