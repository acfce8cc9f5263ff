# Each fault a translator's file can have stops the making of the table with
# the file and the entry named: the real files, each case changing one thing.
# Run as cmake -DSOURCE_DIR=... -DWORK_DIR=... -P po_faults_test.cmake

include("${SOURCE_DIR}/tests/support/changed_copy.cmake")
set(po_dir "${SOURCE_DIR}/languages/po")
file(READ "${po_dir}/da.po" danish)
file(WRITE "${WORK_DIR}/make.cmake"
  "cmake_minimum_required(VERSION 3.25)\ninclude(\"${SOURCE_DIR}/cmake/LanguageTexts.cmake\")\nwindrake_language_texts(\"\${PO_DIR}\" \"\${OUT_DIR}\")\n")

# One case: its name, what replaces what in da.po, the message expected.
function(fault name from to expected)
  set(dir "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  file(COPY "${po_dir}/windrake.pot" DESTINATION "${dir}")
  windrake_write_changed(${name} "${danish}" "${from}" "${to}" "${dir}/da.po")
  foreach(extra IN LISTS ARGN)
    file(WRITE "${dir}/${extra}" "${danish}")
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" -DPO_DIR=${dir} -DOUT_DIR=${dir}/out -P "${WORK_DIR}/make.cmake"
                  RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
  # CMake wraps a message's lines: compare with the spacing folded.
  string(REGEX REPLACE "[ \n]+" " " folded "${error}")
  string(FIND "${folded}" "${expected}" found)
  if(result EQUAL 0 OR found LESS 0)
    message(SEND_ERROR "${name}: expected a stop with \"${expected}\", got (${result}):\n${error}")
  endif()
endfunction()

fault(missing "msgctxt \"errorText\"" "msgctxt \"errorTexts\""
      "da.po: entry 'errorTexts': not in the template")
fault(extra "msgctxt \"item\"" "msgctxt \"notAText\"\nmsgid \"x\"\nmsgstr \"y\"\n\nmsgctxt \"item\""
      "da.po: entry 'notAText': not in the template")
fault(dropped "\nmsgctxt \"languageCaption\"\nmsgid \"Language:\"\nmsgstr \"Sprog:\"\n" ""
      "da.po: entry 'languageCaption': missing")
fault(outside_1252 "msgstr \"Sprog:\"" "msgstr \"Sprłog:\""
      "da.po: entry 'languageCaption': U+0142 is outside Windows-1252")
fault(lost_placeholder "msgstr \"{} rækker\"" "msgstr \"rækker\""
      "da.po: entry 'tablesFilled': 0 \"{}\" where English has 1")
fault(added_placeholder "msgstr \"Sprog:\"" "msgstr \"Sprog {}:\""
      "da.po: entry 'languageCaption': 1 \"{}\" where English has 0")
fault(lost_access_key "msgstr \"&Beregn\"" "msgstr \"Beregn\""
      "da.po: entry 'calculateCaption': the caption needs its access key")
fault(untranslated "msgstr \"Sprog:\"" "msgstr \"\""
      "da.po: entry 'languageCaption': not translated")
fault(same_index "X-Windrake-Index: 1" "X-Windrake-Index: 1" "X-Windrake-Index 1 is" nb.po)
fault(skipped_index "X-Windrake-Index: 1" "X-Windrake-Index: 2" "no language has X-Windrake-Index 1")
