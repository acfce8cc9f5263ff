# Makes the icon again into MADE and compares it byte for byte with COMMITTED.
execute_process(COMMAND ${PYTHON} ${SCRIPT} --output ${MADE} RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "make-windows-icon failed (${made})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${MADE} ${COMMITTED} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is not what make-windows-icon makes of the drawings: "
                      "run scripts/make-windows-icon and commit the icon")
endif()
