# Warnings are errors for the project's own targets only; third-party headers
# (Qt, GoogleTest, Google Benchmark) come in as system includes.
function(windrake_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Werror
    -Wshadow -Wconversion
    -Wnon-virtual-dtor -Woverloaded-virtual -Wnull-dereference)
endfunction()
