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

// The message of the error being handled, for a report made inside a catch
// block: what() of a std::exception (empty when not even that fits in memory
// any more), "Unknown error" for anything else thrown. Outside a catch block
// the program ends, as a bare rethrow does.
std::string CurrentErrorMessage() noexcept;

}  // namespace windrake
