# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers.
#
# The -posix compilers are named on purpose: the -win32 ones lack std::thread
# and std::mutex in GCC 12, and when installed they take over the plain
# x86_64-w64-mingw32-g++ name through the alternatives system.
#
# Everything is linked statically, so the programs need no MinGW DLLs beside
# them and run under Wine (or on Windows) as they are. The programs built here
# run through scripts/wine-run, which CTest and gtest_discover_tests use as the
# emulator.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(WINDRAKE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${WINDRAKE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WINDRAKE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${WINDRAKE_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${WINDRAKE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

get_filename_component(WINDRAKE_WINE_RUN "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run" ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${WINDRAKE_WINE_RUN}")
