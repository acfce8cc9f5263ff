#pragma once
// Text rules of the program's default error report, kept free of any window so
// the command-line companion and the tests share them.

#include <string>
#include <string_view>

namespace windrake {

// The message with "." appended, unless it is empty or already ends in "." or
// in a character below "." in byte order.
std::string ErrorReportText(std::string_view message);

// The executable's file name without its folder, cut at its first ".", every
// character after the first in lower case: "C:\\Apps\\WINDRAKE.EXE" → "Windrake".
std::string ApplicationTitle(std::string_view executablePath);

}  // namespace windrake
