# The design table's grammar: each fault a row can have stops the configure
# with the table's line and the fault named, and a quoted text is taken as
# written. The real table, each case changing one thing.
# Run as cmake -DSOURCE_DIR=... -DWORK_DIR=... -P design_table_faults_test.cmake

include("${SOURCE_DIR}/tests/support/changed_copy.cmake")
set(table_file "${SOURCE_DIR}/window/main_form_design.txt")
file(READ "${table_file}" table)
file(WRITE "${WORK_DIR}/make.cmake"
  "cmake_minimum_required(VERSION 3.25)\ninclude(\"${SOURCE_DIR}/cmake/FormDesign.cmake\")\nwindrake_form_design(\"\${TABLE}\" \"\${OUT_DIR}\")\n")

# The table with one text replaced, made in a folder of the case's name;
# sets result and error in the caller.
function(make name from to)
  set(dir "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  windrake_write_changed(${name} "${table}" "${from}" "${to}" "${dir}/main_form_design.txt")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DTABLE=${dir}/main_form_design.txt -DOUT_DIR=${dir}/out
                          -P "${WORK_DIR}/make.cmake"
                  RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
  # CMake wraps a message's lines: compare with the spacing folded.
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  set(result "${result}" PARENT_SCOPE)
  set(error "${error}" PARENT_SCOPE)
endfunction()

# The line of the table that holds a text, from 1.
function(line_of text out)
  string(FIND "${table}" "${text}" at)
  string(SUBSTRING "${table}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR count "${count} + 1")
  set(${out} ${count} PARENT_SCOPE)
endfunction()

function(fault name from to expected)
  make(${name} "${from}" "${to}")
  line_of("${from}" line)
  set(expected "main_form_design.txt:${line}: ${expected}")
  string(FIND "${error}" "${expected}" found)
  if(result EQUAL 0 OR found LESS 0)
    message(SEND_ERROR "${name}: expected a stop with \"${expected}\", got (${result}):\n${error}")
  endif()
endfunction()

# A case that must go through, and a line the made C++ table must then hold.
function(made name from to header expected)
  make(${name} "${from}" "${to}")
  if(NOT result EQUAL 0)
    message(SEND_ERROR "${name}: stopped (${result}):\n${error}")
    return()
  endif()
  file(READ "${WORK_DIR}/${name}/out/window/${header}" made)
  string(FIND "${made}" "${expected}" found)
  if(found LESS 0)
    message(SEND_ERROR "${name}: window/${header} lacks '${expected}':\n${made}")
  endif()
endfunction()

set(form1 "Form1                form     192")
set(lbMain "lbMain               list       8   80")
set(okButton "OKButton             button   111  180")

fault(column_more "${lbMain}" "${lbMain} 80" "13 columns expected, 14 found")
fault(column_less "${lbMain}" "lbMain               list       8" "13 columns expected, 12 found")
fault(unknown_kind "${lbMain}" "lbMain               grid       8   80" "unknown kind 'grid'")
fault(not_a_number "${lbMain}" "lbMain               list      8.5  80" "the left '8.5' is not a whole number")
fault(negative "${lbMain}" "lbMain               list      -8   80" "the left '-8' is not a whole number")
fault(quoted_number "${lbMain}" "lbMain               list     \"8\"  80"
      "only the text is quoted, not the left")
fault(open_quote "${form1}  107   328    262    -  -        -               -    -     - Windrake"
      "${form1}  107   328    262    -  -        -               -    -     - \"Windrake"
      "a quoted text is a whole field and ends on its line")
fault(glued_quote "${form1}  107   328    262    -  -        -               -    -     - Windrake"
      "${form1}  107   328    262    -  -        -               -    -     - Wind\"rake\""
      "a quoted text is a whole field and ends on its line")
fault(semicolon "${form1}  107   328    262    -  -        -               -    -     - Windrake"
      "${form1}  107   328    262    -  -        -               -    -     - \"Wind;rake\""
      "a row holds printable ASCII other than")
fault(outside_ascii "${form1}  107   328    262    -  -        -               -    -     - Windrake"
      "${form1}  107   328    262    -  -        -               -    -     - Windråke"
      "a row holds printable ASCII other than")
fault(second_name "lbDetail             list     168" "lbMain               list     168"
      "a second 'lbMain'")
set(btnCalculate "btnCalculate         button   248    5    75     25    2  default")
fault(unknown_role "${btnCalculate}" "btnCalculate         button   248    5    75     25    2  primary" "unknown role 'primary'")
fault(main_panel "${lbMain}" "lbMain               panel      8   80" "the main window has no 'panel'")
fault(unplaced_box_control "${okButton}" "OKButton             button     -    -"
      "a control of 'AboutBox' has no place")
fault(control_first "${form1}" "Form1                label    192" "a control before any form")

made(caption_with_blanks "- Windrake" "- \"Windrake for anglers\"" main_form_controls.h
     "kMainForm{\"Form1\", \"Windrake for anglers\", {192, 107, 328, 262}}")
made(quoted_dash "- 100" "- \"-\"" main_form_controls.h
     "{\"edKapacitet\", ControlKind::Edit, true, {152, 5, 89, 21}, 0, ControlRole::None, std::nullopt, 0, 0, 0, \"-\"}")
made(box_width "AboutBox             form     200  108   298"
     "AboutBox             form     200  108   310" form_places.h "FormDesign form{\"AboutBox\", \"\", {200, 108, 310, 213}}")
