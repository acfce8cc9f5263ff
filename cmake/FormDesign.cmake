# The main window's design table (window/main_form_design.txt) made into what
# each reader needs, at configure time and again whenever the table changes:
#   generated/window/main_form_controls.h   the C++ table and enum Control
#   generated/form_design.css               the page's placement: custom
#                                           properties per control id
#   generated/form_design.sh                the scripts': one array per
#                                           placed control, form_NAME=(left
#                                           top width height), a list's
#                                           form_NAME_item_height, and
#                                           form_client=(width height)
# A malformed row stops the configure with the row named.

function(windrake_form_design table out_dir)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
  file(STRINGS "${table}" lines)
  set(columns name kind left top width height tab role for item tabs text)
  list(LENGTH columns column_count)
  set(kinds "label;edit;button;list;combo")
  set(kind_names "Label;Edit;Button;List;Combo")

  set(enum "")
  set(rows "")
  set(css "")
  set(sh "")
  set(count 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    string(STRIP "${line}" line)
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(LENGTH fields field_count)
    if(NOT field_count EQUAL column_count)
      message(FATAL_ERROR "${table}: ${column_count} columns expected: ${line}")
    endif()
    foreach(column IN LISTS columns)
      list(FIND columns ${column} at)
      list(GET fields ${at} value)
      set(${column} "${value}")
    endforeach()

    if(kind STREQUAL "form")
      set(form "inline constexpr FormDesign kMainForm{\"${name}\", \"${text}\", {${left}, ${top}, ${width}, ${height}}};\n")
      string(APPEND css ":root{--client-width:${width};--client-height:${height}}\n")
      string(APPEND sh "form_client=(${width} ${height})\n")
      continue()
    endif()
    list(FIND kinds "${kind}" kind_at)
    if(kind_at LESS 0)
      message(FATAL_ERROR "${table}: unknown kind '${kind}': ${line}")
    endif()
    list(GET kind_names ${kind_at} kind_name)

    string(APPEND enum "    ${name},\n")
    if(left STREQUAL "-")
      set(placed false)
      set(bounds "{0, 0, 0, 0}")
    else()
      set(placed true)
      if(width STREQUAL "-")
        set(width_cpp kFitsCaption)
        set(width_css "")
      else()
        set(width_cpp ${width})
        set(width_css ";--width:${width}")
      endif()
      set(bounds "{${left}, ${top}, ${width_cpp}, ${height}}")
      set(extra "")
      if(NOT item STREQUAL "-")
        string(APPEND extra ";--item-height:${item}")
      endif()
      if(NOT tabs STREQUAL "-")
        string(APPEND extra ";--tab-width:${tabs}")
      endif()
      string(APPEND css "#${name}{--left:${left};--top:${top}${width_css};--height:${height}${extra}}\n")
      if(width STREQUAL "-")
        set(width 0)
      endif()
      string(APPEND sh "form_${name}=(${left} ${top} ${width} ${height})\n")
      if(NOT item STREQUAL "-")
        string(APPEND sh "form_${name}_item_height=${item}\n")
      endif()
    endif()
    set(tab_cpp kNoTabStop)
    if(NOT tab STREQUAL "-")
      set(tab_cpp ${tab})
    endif()
    set(role_cpp None)
    if(role STREQUAL "default")
      set(role_cpp Default)
    elseif(role STREQUAL "cancel")
      set(role_cpp Cancel)
    elseif(NOT role STREQUAL "-")
      message(FATAL_ERROR "${table}: unknown role '${role}': ${line}")
    endif()
    set(for_cpp std::nullopt)
    if(NOT for STREQUAL "-")
      set(for_cpp "Control::${for}")
    endif()
    foreach(number item tabs)
      if(${number} STREQUAL "-")
        set(${number} 0)
      endif()
    endforeach()
    if(text STREQUAL "-")
      set(text "")
    endif()
    string(APPEND rows "    {\"${name}\", ControlKind::${kind_name}, ${placed}, ${bounds}, ${tab_cpp}, ControlRole::${role_cpp}, ${for_cpp}, ${item}, ${tabs}, \"${text}\"},\n")
    math(EXPR count "${count} + 1")
  endforeach()

  set(source "window/main_form_design.txt")
  file(CONFIGURE OUTPUT "${out_dir}/window/main_form_controls.h" CONTENT
"// Made by cmake/FormDesign.cmake from ${source}: change that
// table, not this file.
#pragma once

#include <array>

#include \"window/control_design.h\"

namespace windrake::window {

${form}
enum class Control : int {
${enum}};

inline constexpr std::array<ControlDesign, ${count}> kMainFormControls{{
${rows}}};

}  // namespace windrake::window
" @ONLY)
  file(CONFIGURE OUTPUT "${out_dir}/form_design.css" CONTENT
"/* Made by cmake/FormDesign.cmake from ${source}. */
${css}" @ONLY)
  file(CONFIGURE OUTPUT "${out_dir}/form_design.sh" CONTENT
"# Made by cmake/FormDesign.cmake from ${source}. Sourced.
${sh}" @ONLY)
endfunction()
