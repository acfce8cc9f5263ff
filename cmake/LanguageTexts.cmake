# The interface's texts, kept as gettext files a translator's tool opens
# (languages/po/: windrake.pot, the template and English; one NAME.po per
# language), made into the C++ language table at configure time and again
# whenever a file changes:
#   generated/languages/language_texts.h   struct Language, one field per
#                                          template entry (its msgctxt), and
#                                          kLanguages, English first and
#                                          then each file at its
#                                          X-Windrake-Index
# The texts go into the table in the Windows ANSI code page (1252), as hex
# escapes. The configure stops, naming the file and the entry, for an entry
# missing from a language or not in the template, an untranslated or fuzzy
# entry, a character outside code page 1252, a "{}" lost or added, a caption
# whose access key ("&") is lost, and a missing, repeated or skipped index.

# Windows-1252's bytes 0x80-0x9F, by the Unicode character each one shows;
# 0xA0-0xFF show the character of the same number.
set(_windrake_cp1252_high
  "20AC=80" "201A=82" "0192=83" "201E=84" "2026=85" "2020=86" "2021=87"
  "02C6=88" "2030=89" "0160=8A" "2039=8B" "0152=8C" "017D=8E" "2018=91"
  "2019=92" "201C=93" "201D=94" "2022=95" "2013=96" "2014=97" "02DC=98"
  "2122=99" "0161=9A" "203A=9B" "0153=9C" "017E=9E" "0178=9F")

function(_windrake_po_fail file entry reason)
  message(FATAL_ERROR "${file}: entry '${entry}': ${reason}")
endfunction()

# The C++ literal body of a PO string: its escapes (\n \" \\) are C++'s too,
# and every character beyond ASCII becomes its code page 1252 byte.
function(_windrake_po_to_cpp text file entry out)
  if(text MATCHES "\\\\[^n\"\\\\]")
    _windrake_po_fail("${file}" "${entry}" "only \\n, \\\" and \\\\ may follow a backslash")
  endif()
  string(REGEX MATCHALL "[^ -~]+" runs "${text}")
  list(REMOVE_DUPLICATES runs)
  foreach(run IN LISTS runs)
    string(HEX "${run}" hex)
    string(REGEX MATCHALL ".." bytes "${hex}")
    set(escaped "")
    set(code 0)
    set(pending 0)
    foreach(byte IN LISTS bytes)
      math(EXPR value "0x${byte}")
      if(pending GREATER 0)
        if(value LESS 128 OR value GREATER 191)
          _windrake_po_fail("${file}" "${entry}" "not UTF-8")
        endif()
        math(EXPR code "(${code} << 6) | (${value} & 63)")
        math(EXPR pending "${pending} - 1")
      elseif(value GREATER_EQUAL 240)
        _windrake_po_fail("${file}" "${entry}" "a character outside Windows-1252")
      elseif(value GREATER_EQUAL 224)
        math(EXPR code "${value} & 15")
        set(pending 2)
      elseif(value GREATER_EQUAL 192)
        math(EXPR code "${value} & 31")
        set(pending 1)
      else()
        _windrake_po_fail("${file}" "${entry}" "a control character or not UTF-8")
      endif()
      if(pending EQUAL 0)
        math(EXPR code_hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
        string(TOUPPER "${code_hex}" code_hex)
        string(REGEX REPLACE "^0X0*" "" code_hex "${code_hex}")
        string(LENGTH "${code_hex}" digits)
        while(digits LESS 4)
          string(PREPEND code_hex "0")
          math(EXPR digits "${digits} + 1")
        endwhile()
        if(code GREATER_EQUAL 160 AND code LESS 256)
          string(SUBSTRING "${code_hex}" 2 2 ansi)
        else()
          set(match "")
          foreach(pair IN LISTS _windrake_cp1252_high)
            if(pair MATCHES "^${code_hex}=(..)$")
              set(match "${CMAKE_MATCH_1}")
            endif()
          endforeach()
          if(match STREQUAL "")
            _windrake_po_fail("${file}" "${entry}" "U+${code_hex} is outside Windows-1252")
          endif()
          set(ansi "${match}")
        endif()
        # A hex escape takes every hex digit after it: close the literal.
        string(APPEND escaped "\\x${ansi}\" \"")
      endif()
    endforeach()
    if(pending GREATER 0)
      _windrake_po_fail("${file}" "${entry}" "not UTF-8")
    endif()
    string(REPLACE "${run}" "${escaped}" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Reads a PO file into ${prefix}_entries (the msgctxts in order),
# ${prefix}_id_NAME, ${prefix}_str_NAME, ${prefix}_doc_NAME (its #. lines),
# ${prefix}_header (the header entry's msgstr) and ${prefix}_fuzzy_NAME.
# Lines are cut by hand: a CMake list would split a text at ";" or "[".
macro(_windrake_read_po file prefix)
  file(READ "${file}" _po)
  set(${prefix}_entries "")
  set(${prefix}_header "")
  set(_header_seen FALSE)
  set(_ctxt "")
  set(_pending "")
  set(_keyword "")
  set(_doc "")
  set(_fuzzy FALSE)
  set(_line_number 0)
  string(APPEND _po "\n")
  while(NOT _po STREQUAL "")
    string(FIND "${_po}" "\n" _end)
    string(SUBSTRING "${_po}" 0 ${_end} _line)
    math(EXPR _end "${_end} + 1")
    string(SUBSTRING "${_po}" ${_end} -1 _po)
    math(EXPR _line_number "${_line_number} + 1")
    string(STRIP "${_line}" _line)
    if(_line MATCHES "^#\\.[ ]?(.*)$")
      string(APPEND _doc "${CMAKE_MATCH_1}\n")
    elseif(_line MATCHES "^#,.*fuzzy")
      set(_fuzzy TRUE)
    elseif(_line MATCHES "^#" OR _line STREQUAL "")
      continue()
    elseif(_line MATCHES "^(msgctxt|msgid|msgstr)[ ]+\"(.*)\"$")
      set(_keyword "${CMAKE_MATCH_1}")
      set(_value "${CMAKE_MATCH_2}")
      if(_keyword STREQUAL "msgctxt")
        if(NOT _value MATCHES "^[A-Za-z][A-Za-z0-9]*$")
          message(FATAL_ERROR "${file}:${_line_number}: a msgctxt names a text in letters and digits: ${_line}")
        endif()
        if("${_value}" IN_LIST ${prefix}_entries)
          _windrake_po_fail("${file}" "${_value}" "given twice")
        endif()
        set(_pending "${_value}")
      elseif(_keyword STREQUAL "msgid")
        if(NOT _pending STREQUAL "")
          set(_ctxt "${_pending}")
          set(_pending "")
          list(APPEND ${prefix}_entries "${_ctxt}")
          set(${prefix}_doc_${_ctxt} "${_doc}")
          set(${prefix}_fuzzy_${_ctxt} ${_fuzzy})
          set(${prefix}_id_${_ctxt} "${_value}")
          set(${prefix}_str_${_ctxt} "")
        elseif(NOT _header_seen AND _value STREQUAL "" AND ${prefix}_entries STREQUAL "")
          set(_header_seen TRUE)
          set(_ctxt "")
        else()
          message(FATAL_ERROR "${file}:${_line_number}: an entry without a msgctxt naming its text")
        endif()
        set(_doc "")
        set(_fuzzy FALSE)
      elseif(_ctxt STREQUAL "")
        set(${prefix}_header "${_value}")
      else()
        set(${prefix}_str_${_ctxt} "${_value}")
      endif()
    elseif(_line MATCHES "^\"(.*)\"$")
      set(_value "${CMAKE_MATCH_1}")
      if(_keyword STREQUAL "msgid" AND NOT _ctxt STREQUAL "")
        string(APPEND ${prefix}_id_${_ctxt} "${_value}")
      elseif(_keyword STREQUAL "msgstr" AND _ctxt STREQUAL "")
        string(APPEND ${prefix}_header "${_value}")
      elseif(_keyword STREQUAL "msgstr")
        string(APPEND ${prefix}_str_${_ctxt} "${_value}")
      elseif(NOT _keyword STREQUAL "msgid")
        message(FATAL_ERROR "${file}:${_line_number}: a string continues nothing: ${_line}")
      endif()
    else()
      message(FATAL_ERROR "${file}:${_line_number}: not a line of a PO file: ${_line}")
    endif()
  endwhile()
endmacro()

function(_windrake_count text pattern out)
  string(REGEX MATCHALL "${pattern}" found "${text}")
  list(LENGTH found count)
  set(${out} ${count} PARENT_SCOPE)
endfunction()

function(windrake_language_texts po_dir out_dir)
  set(template "${po_dir}/windrake.pot")
  file(GLOB po_files "${po_dir}/*.po")
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${po_dir}" "${template}" ${po_files})
  endif()

  _windrake_read_po("${template}" en)
  if(NOT en_header MATCHES "Language: ([A-Za-z-]+)\\\\n")
    message(FATAL_ERROR "${template}: the header names no Language")
  endif()
  set(en_tag "${CMAKE_MATCH_1}")
  if(en_entries STREQUAL "")
    message(FATAL_ERROR "${template}: no entries")
  endif()

  # The struct: one field per template entry, its #. lines as its comment.
  set(fields "    std::string_view tag;  // the language's BCP 47 tag, which the page gives its texts\n")
  set(pointers "    {\"tag\", &Language::tag},\n")
  foreach(entry IN LISTS en_entries)
    if(en_id_${entry} STREQUAL "")
      _windrake_po_fail("${template}" "${entry}" "no English text")
    endif()
    if(NOT en_doc_${entry} STREQUAL "")
      string(REGEX REPLACE "\n$" "" doc "${en_doc_${entry}}")
      string(REPLACE "\n" "\n    // " doc "${doc}")
      string(APPEND fields "\n    // ${doc}\n")
    endif()
    string(APPEND fields "    std::string_view ${entry};\n")
    string(APPEND pointers "    {\"${entry}\", &Language::${entry}},\n")
  endforeach()

  # English, then each language at its index.
  set(languages_by_index "")
  set(count 1)
  foreach(po IN LISTS po_files)
    get_filename_component(name "${po}" NAME)
    _windrake_read_po("${po}" tr)
    if(NOT tr_header MATCHES "X-Windrake-Index: ([0-9]+)\\\\n")
      message(FATAL_ERROR "${po}: the header has no X-Windrake-Index (the drop-down's item index)")
    endif()
    set(index "${CMAKE_MATCH_1}")
    if(index LESS 1)
      message(FATAL_ERROR "${po}: X-Windrake-Index ${index}: 0 is English, the template's")
    endif()
    if(DEFINED file_at_${index})
      message(FATAL_ERROR "${po}: X-Windrake-Index ${index} is ${file_at_${index}}'s too")
    endif()
    set(file_at_${index} "${name}")
    if(NOT tr_header MATCHES "Language: ([A-Za-z-]+)\\\\n")
      message(FATAL_ERROR "${po}: the header names no Language")
    endif()
    string(REPLACE "_" "-" tag "${CMAKE_MATCH_1}")
    set(values "        \"${tag}\",\n")
    foreach(entry IN LISTS tr_entries)
      if(NOT entry IN_LIST en_entries)
        _windrake_po_fail("${po}" "${entry}" "not in the template ${template}")
      endif()
    endforeach()
    foreach(entry IN LISTS en_entries)
      if(NOT entry IN_LIST tr_entries)
        _windrake_po_fail("${po}" "${entry}" "missing")
      endif()
      set(english "${en_id_${entry}}")
      set(text "${tr_str_${entry}}")
      if(NOT tr_id_${entry} STREQUAL english)
        _windrake_po_fail("${po}" "${entry}" "its msgid is not the template's (run msgmerge)")
      endif()
      if(text STREQUAL "")
        _windrake_po_fail("${po}" "${entry}" "not translated")
      endif()
      if(tr_fuzzy_${entry})
        _windrake_po_fail("${po}" "${entry}" "marked fuzzy")
      endif()
      _windrake_count("${english}" "{}" want)
      _windrake_count("${text}" "{}" have)
      if(NOT want EQUAL have)
        _windrake_po_fail("${po}" "${entry}" "${have} \"{}\" where English has ${want}")
      endif()
      # "&&" is a plain "&"; a single "&" marks the access key.
      string(REPLACE "&&" "" english_keys "${english}")
      string(REPLACE "&&" "" text_keys "${text}")
      _windrake_count("${english_keys}" "&" want)
      _windrake_count("${text_keys}" "&[^ &]" have)
      if(want GREATER 0 AND NOT have EQUAL want)
        _windrake_po_fail("${po}" "${entry}" "the caption needs its access key: one \"&\" before a letter")
      endif()
      _windrake_po_to_cpp("${text}" "${po}" "${entry}" cpp)
      string(APPEND values "        \"${cpp}\",\n")
    endforeach()
    set(language_${index} "    {\n${values}    },\n")
    math(EXPR count "${count} + 1")
  endforeach()

  set(values "        \"${en_tag}\",\n")
  foreach(entry IN LISTS en_entries)
    _windrake_po_to_cpp("${en_id_${entry}}" "${template}" "${entry}" cpp)
    string(APPEND values "        \"${cpp}\",\n")
  endforeach()
  set(table "    {\n${values}    },\n")
  math(EXPR last "${count} - 1")
  foreach(index RANGE 1 ${last})
    if(last EQUAL 0)
      break()
    endif()
    if(NOT DEFINED language_${index})
      message(FATAL_ERROR "${po_dir}: no language has X-Windrake-Index ${index}: the indexes run 1 to ${last}")
    else()
      string(APPEND table "${language_${index}}")
    endif()
  endforeach()
  list(LENGTH en_entries text_count)
  math(EXPR field_count "${text_count} + 1")

  file(CONFIGURE OUTPUT "${out_dir}/languages/language_texts.h" CONTENT
"// Made by cmake/LanguageTexts.cmake from languages/po/: change those
// files, not this one.
#pragma once

#include <array>
#include <string_view>

namespace windrake {

struct Language {
${fields}};

inline constexpr std::array<Language, ${count}> kLanguages{{
${table}}};

// Every text by its name, for what must hold of each text of each language.
struct LanguageField {
    std::string_view name;
    std::string_view Language::*text;
};
inline constexpr std::array<LanguageField, ${field_count}> kLanguageFields{{
${pointers}}};

}  // namespace windrake
" @ONLY)
endfunction()
