# The design table (window/main_form_design.txt, whose head gives its
# grammar) made into what each reader needs, at configure time and again
# whenever the table changes:
#   generated/window/main_form_controls.h   the main window: the C++ table
#                                           and enum Control
#   generated/window/form_places.h          every other form: a struct of
#                                           its controls' bounds by name
#   generated/form_design.css               the page's: the main window's
#                                           client size on the root and
#                                           custom properties per control
#                                           id; every other form's figures
#                                           on the root as --NAME-left,
#                                           --NAME-top, --NAME-width and
#                                           --NAME-height (a form's width
#                                           and height are its client area)
#   generated/form_design.sh                the scripts': one array per
#                                           placed control, form_NAME=(left
#                                           top width height), a list's
#                                           form_NAME_item_height and
#                                           form_NAME_frame, the main
#                                           window's form_client=(width
#                                           height) and every other form's
#                                           form_NAME_client
# A malformed row stops the configure with the table's line named.

# Writes content to path only where it differs, so that what includes the
# file is not rebuilt for nothing (file(CONFIGURE) would read "@" in a text).
function(_windrake_write_changed path content)
  file(WRITE "${path}.new" "${content}")
  file(COPY_FILE "${path}.new" "${path}" ONLY_IF_DIFFERENT)
  file(REMOVE "${path}.new")
endfunction()

# The custom properties of the row's place in the caller's out: --PREFIXleft,
# --PREFIXtop, --PREFIXwidth (none for a label, which fits its caption) and
# --PREFIXheight.
macro(_windrake_css_place prefix out)
  set(${out} "--${prefix}left:${left};--${prefix}top:${top}")
  if(NOT width STREQUAL "")
    string(APPEND ${out} ";--${prefix}width:${width}")
  endif()
  string(APPEND ${out} ";--${prefix}height:${height}")
endmacro()

function(windrake_form_design table out_dir)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
  file(READ "${table}" content)
  # A list of lines: the characters that CMake's lists take apart or join
  # become one that no row may hold (0x1A), so that a row holding them stops
  # with its line named.
  string(ASCII 26 banned)
  foreach(special "\\" ";" "[" "]")
    string(REPLACE "${special}" "${banned}" content "${content}")
  endforeach()
  string(REPLACE "\r" "" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")

  set(columns name kind left top width height tab role for item tabs frame text)
  list(LENGTH columns column_count)
  set(main_kinds label edit button list combo)
  set(main_kind_names Label Edit Button List Combo)
  set(kinds ${main_kinds} panel image area)
  set(field_pattern "\"[^\"]*\"|[^ \t\"]+")

  set(enum "")
  set(rows "")
  set(css "")
  set(sh "")
  set(places "")
  set(root "")
  set(further_forms "")
  set(count 0)
  set(forms 0)
  set(names "")
  set(line_number 0)
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    set(where "${table}:${line_number}")
    string(STRIP "${line}" line)
    if(line MATCHES "[^\t -~]" OR line MATCHES "${banned}")
      message(FATAL_ERROR "${where}: a row holds printable ASCII other than \\ ; [ ]: ${line}")
    endif()
    if(NOT line MATCHES "^(${field_pattern})([ \t]+(${field_pattern}))*$")
      message(FATAL_ERROR "${where}: a quoted text is a whole field and ends on its line: ${line}")
    endif()
    string(REGEX MATCHALL "${field_pattern}" fields "${line}")
    list(LENGTH fields field_count)
    if(NOT field_count EQUAL column_count)
      message(FATAL_ERROR "${where}: ${column_count} columns expected, ${field_count} found: ${line}")
    endif()
    set(at 0)
    foreach(column IN LISTS columns)
      list(GET fields ${at} value)
      math(EXPR at "${at} + 1")
      if(value MATCHES "^\"(.*)\"$")
        if(NOT column STREQUAL "text")
          message(FATAL_ERROR "${where}: only the text is quoted, not the ${column}: ${line}")
        endif()
        set(value "${CMAKE_MATCH_1}")
      elseif(value STREQUAL "-")
        set(value "")
      endif()
      set(${column} "${value}")
    endforeach()
    foreach(number left top width height tab item tabs frame)
      if(NOT "${${number}}" MATCHES "^([0-9]+)?$")
        message(FATAL_ERROR "${where}: the ${number} '${${number}}' is not a whole number: ${line}")
      endif()
    endforeach()
    if(name IN_LIST names)
      message(FATAL_ERROR "${where}: a second '${name}': ${line}")
    endif()
    list(APPEND names "${name}")

    if(kind STREQUAL "form")
      if(left STREQUAL "")
        set(left 0)
        set(top 0)
      endif()
      math(EXPR forms "${forms} + 1")
      set(form_cpp "{\"${name}\", \"${text}\", {${left}, ${top}, ${width}, ${height}}}")
      if(forms EQUAL 1)
        set(form "inline constexpr FormDesign kMainForm${form_cpp};\n")
        string(PREPEND root "--client-width:${width};--client-height:${height}")
        string(APPEND sh "form_client=(${width} ${height})\n")
      else()
        if(forms GREATER 2)
          string(APPEND places "};\n\n")
        endif()
        string(APPEND places "// The form's client area, then each control's place within it (a\n"
                             "// control in a panel: within the panel).\n"
                             "struct ${name}Design {\n    FormDesign form${form_cpp};\n")
        string(APPEND root ";--${name}-width:${width};--${name}-height:${height}")
        string(APPEND sh "form_${name}_client=(${width} ${height})\n")
        set(form_name "${name}")
        list(APPEND further_forms "${name}")
      endif()
      continue()
    endif()
    if(forms EQUAL 0)
      message(FATAL_ERROR "${where}: a control before any form: ${line}")
    endif()
    list(FIND kinds "${kind}" kind_at)
    if(kind_at LESS 0)
      message(FATAL_ERROR "${where}: unknown kind '${kind}': ${line}")
    endif()
    if(NOT role MATCHES "^(|default|cancel)$")
      message(FATAL_ERROR "${where}: unknown role '${role}': ${line}")
    endif()
    set(placed true)
    if(left STREQUAL "")
      set(placed false)
    endif()

    if(placed)
      set(width_sh ${width})
      set(width_cpp ${width})
      if(width STREQUAL "")
        set(width_sh 0)
        set(width_cpp kFitsCaption)
      endif()
      set(bounds "{${left}, ${top}, ${width_cpp}, ${height}}")
      string(APPEND sh "form_${name}=(${left} ${top} ${width_sh} ${height})\n")
      if(NOT item STREQUAL "")
        string(APPEND sh "form_${name}_item_height=${item}\n")
      endif()
      if(NOT frame STREQUAL "")
        string(APPEND sh "form_${name}_frame=${frame}\n")
      endif()
    else()
      set(bounds "{0, 0, 0, 0}")
    endif()

    if(forms GREATER 1)
      if(NOT placed)
        message(FATAL_ERROR "${where}: a control of '${form_name}' has no place: ${line}")
      endif()
      string(APPEND places "    Bounds ${name}${bounds};\n")
      _windrake_css_place("${name}-" place)
      string(APPEND root ";${place}")
      continue()
    endif()

    list(FIND main_kinds "${kind}" kind_at)
    if(kind_at LESS 0)
      message(FATAL_ERROR "${where}: the main window has no '${kind}': ${line}")
    endif()
    list(GET main_kind_names ${kind_at} kind_name)
    string(APPEND enum "    ${name},\n")
    if(placed)
      _windrake_css_place("" place)
      set(css_row "#${name}{${place}")
      if(NOT item STREQUAL "")
        string(APPEND css_row ";--item-height:${item}")
      endif()
      if(NOT tabs STREQUAL "")
        string(APPEND css_row ";--tab-width:${tabs}")
      endif()
      string(APPEND css "${css_row}}\n")
    endif()
    set(tab_cpp kNoTabStop)
    if(NOT tab STREQUAL "")
      set(tab_cpp ${tab})
    endif()
    set(role_cpp None)
    if(role STREQUAL "default")
      set(role_cpp Default)
    elseif(role STREQUAL "cancel")
      set(role_cpp Cancel)
    endif()
    set(for_cpp std::nullopt)
    if(NOT for STREQUAL "")
      set(for_cpp "Control::${for}")
    endif()
    foreach(number item tabs frame)
      if(${number} STREQUAL "")
        set(${number} 0)
      endif()
    endforeach()
    string(APPEND rows "    {\"${name}\", ControlKind::${kind_name}, ${placed}, ${bounds}, ${tab_cpp}, ControlRole::${role_cpp}, ${for_cpp}, ${item}, ${tabs}, ${frame}, \"${text}\"},\n")
    math(EXPR count "${count} + 1")
  endforeach()
  if(forms EQUAL 0)
    message(FATAL_ERROR "${table}: no form")
  endif()
  if(forms GREATER 1)
    string(APPEND places "};\n")
  endif()
  foreach(further IN LISTS further_forms)
    string(APPEND places "inline constexpr ${further}Design k${further}Design{};\n")
  endforeach()

  set(source "window/main_form_design.txt")
  _windrake_write_changed("${out_dir}/window/main_form_controls.h"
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
")
  _windrake_write_changed("${out_dir}/window/form_places.h"
"// Made by cmake/FormDesign.cmake from ${source}: change that
// table, not this file.
#pragma once

#include \"window/control_design.h\"

namespace windrake::window {

${places}
}  // namespace windrake::window
")
  _windrake_write_changed("${out_dir}/form_design.css"
"/* Made by cmake/FormDesign.cmake from ${source}. */
:root{${root}}
${css}")
  _windrake_write_changed("${out_dir}/form_design.sh"
"# Made by cmake/FormDesign.cmake from ${source}. Sourced.
${sh}")
endfunction()
