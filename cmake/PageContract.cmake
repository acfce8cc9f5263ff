# The page's contract (web/page_contract.txt) made into both of its sides, at
# configure time and again whenever the table changes:
#   generated/web/page_contract.h     for the one source file of the module
#                                     that calls the page: one EM_JS function
#                                     per call, carrying every argument
#                                     across as its type says, and a typed
#                                     C++ function over it,
#                                     windrake::web::page::NAME(...), with a
#                                     struct per record
#   generated/web/page_contract.json  { records: { NAME: [[FIELD, TYPE]...] },
#                                     calls: { NAME: { returns, arguments:
#                                     [[NAME, TYPE]...] } } }, for the tests'
#                                     check of a page object
# A string crosses with its length (platform/browser/js_text.h); an array is
# handed over one element at a time before its call. A malformed row stops
# the configure with the row named.

# The parts of one value of `type` named `c_name` in the EM_JS parameters and
# `cpp` in the C++ function: its EM_JS parameters, the arguments that the C++
# function passes for them, its JavaScript expression and its C++ type.
function(_windrake_contract_scalar type c_name cpp out_params out_args out_js out_cpp_type)
  if(type STREQUAL "string")
    set(${out_params} "const char* ${c_name}, int ${c_name}Size" PARENT_SCOPE)
    set(${out_args} "${cpp}.data(), Size(${cpp})" PARENT_SCOPE)
    set(${out_js} "windrake_text_from_c(${c_name}, ${c_name}Size)" PARENT_SCOPE)
    set(${out_cpp_type} "std::string_view" PARENT_SCOPE)
  elseif(type STREQUAL "int")
    set(${out_params} "int ${c_name}" PARENT_SCOPE)
    set(${out_args} "${cpp}" PARENT_SCOPE)
    set(${out_js} "${c_name}" PARENT_SCOPE)
    set(${out_cpp_type} "int" PARENT_SCOPE)
  elseif(type STREQUAL "number")
    set(${out_params} "double ${c_name}" PARENT_SCOPE)
    set(${out_args} "${cpp}" PARENT_SCOPE)
    set(${out_js} "${c_name}" PARENT_SCOPE)
    set(${out_cpp_type} "double" PARENT_SCOPE)
  else()
    set(${out_params} "" PARENT_SCOPE)
  endif()
endfunction()

function(_windrake_contract_struct_name record out)
  string(SUBSTRING "${record}" 0 1 first)
  string(SUBSTRING "${record}" 1 -1 rest)
  string(TOUPPER "${first}" first)
  set(${out} "${first}${rest}" PARENT_SCOPE)
endfunction()

function(windrake_page_contract table out_dir)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
  file(STRINGS "${table}" lines)

  set(records "")
  set(structs "")
  set(ems "")
  set(wrappers "")
  set(json_records "")
  set(json_calls "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    string(STRIP "${line}" line)
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(POP_FRONT fields what name)
    if(NOT name MATCHES "^[a-zA-Z]+$")
      message(FATAL_ERROR "${table}: no name: ${line}")
    endif()

    if(what STREQUAL "record")
      set(members "")
      set(json_members "")
      foreach(field IN LISTS fields)
        if(NOT field MATCHES "^([a-zA-Z]+):(string|int|number)(\\[\\])?$")
          message(FATAL_ERROR "${table}: a record's field is NAME:TYPE of string, int or number, or an array of them: ${field} in ${line}")
        endif()
        set(field_name "${CMAKE_MATCH_1}")
        set(field_type "${CMAKE_MATCH_2}")
        _windrake_contract_scalar(${field_type} x x params args js cpp_type)
        if(CMAKE_MATCH_3)
          set(cpp_type "std::vector<${cpp_type}>")
        endif()
        string(APPEND members "    ${cpp_type} ${field_name};\n")
        list(APPEND json_members "[\"${field_name}\", \"${field_type}${CMAKE_MATCH_3}\"]")
        set(record_${name}_${field_name} "${field_type}${CMAKE_MATCH_3}")
      endforeach()
      set(record_${name}_fields "${fields}")
      list(APPEND records ${name})
      _windrake_contract_struct_name(${name} struct_name)
      string(APPEND structs "struct ${struct_name} {\n${members}};\n\n")
      list(JOIN json_members ", " json_members)
      list(APPEND json_records "\"${name}\": [${json_members}]")
      continue()
    endif()
    if(NOT what STREQUAL "call")
      message(FATAL_ERROR "${table}: a row is a record or a call: ${line}")
    endif()

    list(POP_FRONT fields returns)
    set(c_return void)
    set(cpp_return void)
    set(json_return null)
    if(returns STREQUAL "string")
      set(c_return "char*")
      set(cpp_return "std::string")
      set(json_return "\"string\"")
    elseif(returns STREQUAL "int")
      set(c_return int)
      set(cpp_return int)
      set(json_return "\"int\"")
    elseif(NOT returns STREQUAL "-")
      message(FATAL_ERROR "${table}: a call returns string, int or -: ${line}")
    endif()

    # What each argument (and each field of a record argument) adds.
    set(em_params "")
    set(em_args "")
    set(js_args "")
    set(cpp_params "")
    set(json_args "")
    set(list_em "")
    set(list_loop "")
    set(takes_list FALSE)
    foreach(argument IN LISTS fields)
      if(NOT argument MATCHES "^([a-zA-Z]+):([a-zA-Z]+)(\\[\\])?$")
        message(FATAL_ERROR "${table}: an argument is NAME:TYPE: ${argument} in ${line}")
      endif()
      set(arg "${CMAKE_MATCH_1}")
      set(arg_type "${CMAKE_MATCH_2}")
      set(arg_list "${CMAKE_MATCH_3}")
      list(APPEND json_args "[\"${arg}\", \"${arg_type}${arg_list}\"]")
      # The values this argument is made of: itself, or a record's fields.
      if(arg_type IN_LIST records AND NOT arg_list)
        _windrake_contract_struct_name(${arg_type} struct_name)
        set(parts "")
        foreach(field IN LISTS record_${arg_type}_fields)
          string(REGEX REPLACE ":.*" "" field "${field}")
          list(APPEND parts "${field}|${record_${arg_type}_${field}}|${arg}_${field}|${arg}.${field}")
        endforeach()
        set(cpp_type "const ${struct_name}&")
        set(is_record TRUE)
      else()
        set(parts "-|${arg_type}${arg_list}|${arg}|${arg}")
        set(is_record FALSE)
        set(cpp_type "")
      endif()
      set(object "")
      foreach(part IN LISTS parts)
        string(REPLACE "|" ";" part "${part}")
        list(GET part 0 key)
        list(GET part 1 type)
        list(GET part 2 c_name)
        list(GET part 3 cpp)
        if(type MATCHES "^([a-zA-Z]+)\\[\\]$")
          # The call's one array, handed over element by element first.
          if(takes_list)
            message(FATAL_ERROR "${table}: more than one array in a call: ${line}")
          endif()
          set(takes_list TRUE)
          set(element "${CMAKE_MATCH_1}")
          if(element IN_LIST records)
            set(element_params "")
            set(element_args "")
            set(element_js "")
            foreach(field IN LISTS record_${element}_fields)
              string(REGEX REPLACE ":.*" "" field "${field}")
              _windrake_contract_scalar(${record_${element}_${field}} ${field} element.${field} p a j t)
              list(APPEND element_params "${p}")
              list(APPEND element_args "${a}")
              list(APPEND element_js "${field}: ${j}")
            endforeach()
            list(JOIN element_params ", " element_params)
            list(JOIN element_args ", " element_args)
            list(JOIN element_js ", " element_js)
            set(element_js "{ ${element_js} }")
            _windrake_contract_struct_name(${element} element_type)
          else()
            _windrake_contract_scalar(${element} value element element_params element_args element_js element_type)
            if(element_params STREQUAL "")
              message(FATAL_ERROR "${table}: unknown type ${element}: ${line}")
            endif()
          endif()
          set(list_em "EM_JS(void, windrake_page_${name}_element, (${element_params}), {\n    (Module['windrakeList'] = Module['windrakeList'] || []).push(${element_js});\n});\n\n")
          set(list_loop "    for (const auto& element : ${cpp}) windrake_page_${name}_element(${element_args});\n")
          set(js "list")
          if(NOT is_record)
            set(cpp_type "const std::vector<${element_type}>&")
          endif()
        else()
          _windrake_contract_scalar(${type} ${c_name} ${cpp} p a js t)
          if(p STREQUAL "")
            message(FATAL_ERROR "${table}: unknown type ${type}: ${line}")
          endif()
          list(APPEND em_params "${p}")
          list(APPEND em_args "${a}")
          if(NOT is_record)
            set(cpp_type "${t}")
          endif()
        endif()
        if(is_record)
          list(APPEND object "${key}: ${js}")
        else()
          list(APPEND js_args "${js}")
        endif()
      endforeach()
      if(is_record)
        list(JOIN object ", " object)
        list(APPEND js_args "{ ${object} }")
      endif()
      list(APPEND cpp_params "${cpp_type} ${arg}")
    endforeach()

    list(JOIN em_params ", " em_params)
    list(JOIN em_args ", " em_args)
    list(JOIN js_args ", " js_args)
    list(JOIN cpp_params ", " cpp_params)
    list(JOIN json_args ", " json_args)
    set(take_list "")
    if(takes_list)
      set(take_list "    var list = Module['windrakeList'] || [];\n    delete Module['windrakeList'];\n")
    endif()
    set(js_call "Module['page'].${name}(${js_args})")
    if(returns STREQUAL "string")
      set(js_call "return windrake_text_to_c(${js_call})")
      set(cpp_call "return browser::Utf8FromJs(windrake_page_${name}(${em_args})).value_or(\"\")")
    elseif(returns STREQUAL "int")
      set(js_call "return ${js_call} | 0")
      set(cpp_call "return windrake_page_${name}(${em_args})")
    else()
      set(cpp_call "windrake_page_${name}(${em_args})")
    endif()
    string(APPEND ems "${list_em}EM_JS(${c_return}, windrake_page_${name}, (${em_params}), {\n${take_list}    ${js_call};\n});\n\n")
    string(APPEND wrappers "inline ${cpp_return} ${name}(${cpp_params}) {\n${list_loop}    ${cpp_call};\n}\n\n")
    list(APPEND json_calls "\"${name}\": {\"returns\": ${json_return}, \"arguments\": [${json_args}]}")
  endforeach()

  set(source "web/page_contract.txt")
  file(CONFIGURE OUTPUT "${out_dir}/web/page_contract.h" CONTENT
"// Made by cmake/PageContract.cmake from ${source}: change that
// table, not this file. It defines the EM_JS functions: one source file of
// the module includes it.
#pragma once

#include <emscripten.h>

#include <string>
#include <string_view>
#include <vector>

#include \"platform/browser/js_text.h\"

namespace windrake::web::page {

${structs}}  // namespace windrake::web::page

namespace {

${ems}}  // namespace

namespace windrake::web::page {

inline int Size(std::string_view text) { return static_cast<int>(text.size()); }

${wrappers}}  // namespace windrake::web::page
" @ONLY)
  list(JOIN json_records ",\n    " json_records)
  list(JOIN json_calls ",\n    " json_calls)
  file(CONFIGURE OUTPUT "${out_dir}/web/page_contract.json" CONTENT
"{
  \"records\": {
    ${json_records}
  },
  \"calls\": {
    ${json_calls}
  }
}
" @ONLY)
endfunction()
