#pragma once
// Where `windrake.exe --version` and `--help` print their answer
// (window/command_line_answer.h): a program built for the window has no
// console of its own, so the answer goes to the one it was started from.

#include <string_view>

namespace windrake::win32 {

// Writes text, its "\n" line ends made CR LF, to the program's standard
// output when it has one (redirected to a file or pipe), else to the console
// of the process that started it; with neither (started from Explorer) the
// text goes nowhere.
void PrintToParentConsole(std::string_view text);

}  // namespace windrake::win32
