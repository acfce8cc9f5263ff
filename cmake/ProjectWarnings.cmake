# Warnings are errors for the project's own targets only; third-party headers
# (Qt, GoogleTest, Google Benchmark) come in as system includes.
function(windrake_warnings target)
  # C++ only: a Windows program's resource script goes to the resource
  # compiler, which takes no such options.
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Werror -Wshadow -Wconversion
                              -Wnon-virtual-dtor -Woverloaded-virtual -Wnull-dereference>)
endfunction()
