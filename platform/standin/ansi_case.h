#pragma once
// Lower-casing and case-blind comparison of single-byte texts by the
// Windows-1252 ("ANSI") rules: ASCII letters and the accented capitals of the
// upper half. Names in INI files and the application name follow these rules.

#include <string_view>

namespace windrake {

char LowerAnsi(char c);
bool EqualIgnoringAnsiCase(std::string_view a, std::string_view b);

}  // namespace windrake
