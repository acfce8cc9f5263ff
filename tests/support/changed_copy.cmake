# For the tests that stop a generator with a fault planted in a real file:
# writes to path the text with every from replaced by to. A text that no
# longer holds from stops the test: the case, whose name is given, needs a
# new anchor.
function(windrake_write_changed name text from to path)
  string(FIND "${text}" "${from}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${name}: the file no longer holds '${from}': the case needs a new anchor")
  endif()
  string(REPLACE "${from}" "${to}" changed "${text}")
  file(WRITE "${path}" "${changed}")
endfunction()
