# Cross build for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu. There
# long double is IEEE quad, so Extended is the software type. The programs
# built here run through qemu-user, which CTest and gtest_discover_tests use
# as the emulator, with the target's libraries from /usr/aarch64-linux-gnu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(WINDRAKE_AARCH64_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${WINDRAKE_AARCH64_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${WINDRAKE_AARCH64_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${WINDRAKE_AARCH64_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64;-L;/usr/${WINDRAKE_AARCH64_TRIPLE})
