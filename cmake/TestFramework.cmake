# GoogleTest for the test programs. On the build machine it is Debian's
# package. Debian ships no GoogleTest built for Windows, so the cross build
# compiles it from the sources Debian ships in /usr/src/googletest (package
# googletest) with the cross compiler, unless a GoogleTest for the target was
# found in the toolchain's root.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest REQUIRED)
  return()
endif()

find_package(GTest CONFIG QUIET)
if(GTest_FOUND)
  return()
endif()

set(WINDRAKE_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
    "GoogleTest sources compiled for the cross build")
if(NOT EXISTS "${WINDRAKE_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt")
  message(FATAL_ERROR
    "No GoogleTest for the target and no sources in ${WINDRAKE_GOOGLETEST_SOURCE_DIR}: "
    "install Debian's googletest package or set WINDRAKE_GOOGLETEST_SOURCE_DIR.")
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
# SYSTEM: its headers are third-party code, outside our warnings-as-errors.
add_subdirectory("${WINDRAKE_GOOGLETEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest"
                 EXCLUDE_FROM_ALL SYSTEM)
