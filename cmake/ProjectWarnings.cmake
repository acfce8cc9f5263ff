# Warnings for the project's own targets only; third-party headers (Qt,
# GoogleTest, Google Benchmark) come in as system includes.
#
# Warnings are errors in the project's own test command (scripts/test turns
# WINDRAKE_WERROR on), so a new warning fails there. For anyone else's build
# they stay warnings: another compiler version or optimisation level may warn
# falsely, and that must not stop a user's or a packager's build.
option(WINDRAKE_WERROR "Treat compiler warnings as errors" OFF)

function(windrake_warnings target)
  # C++ only: a Windows program's resource script goes to the resource
  # compiler, which takes no such options.
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Wshadow -Wconversion
                              -Wnon-virtual-dtor -Woverloaded-virtual -Wnull-dereference
                              $<$<BOOL:${WINDRAKE_WERROR}>:-Werror>>)
endfunction()
