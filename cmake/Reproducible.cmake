# The same commit gives the same bytes, in whatever folder and at whatever
# time it is built: every flag for that is here, for every toolchain the
# packages are made with (GCC, MinGW-w64's GCC, emscripten's clang).
#
# The source and build folders are mapped out of everything the compilers
# write (__FILE__, debug information): sources appear as ./calc/capacity.cpp,
# generated files as build/generated/windrake/version.h. A debugger started
# in the source folder finds them there.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

# MinGW-w64's linker and strip write the time of the run into a program's PE
# header (TimeDateStamp) unless told otherwise. The linker leaves it 0; strip
# has no such option but takes its time from SOURCE_DATE_EPOCH (Debian's
# binutils), so WINDRAKE_STRIP is strip with that time 0 too.
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
  set(WINDRAKE_STRIP ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0 ${CMAKE_STRIP})
endif()
