#pragma once
// `windrake.exe --version` and `windrake.exe --help` answer on the console
// they were started from, as the Linux program does, and end without a
// window; any other command line (Explorer's, a shortcut's) starts the
// window as before.

#include <optional>
#include <string>

namespace windrake::win32 {

// The text to print for the command line's arguments (after the program's
// name), or nothing when the window is to start. Precondition: argv holds
// argc entries.
std::optional<std::string> ConsoleAnswer(int argc, char* const* argv);

// Writes text to the program's standard output when it has one (redirected
// to a file or pipe), else to the console of the process that started it;
// with neither (started from Explorer) the text goes nowhere.
void PrintToParentConsole(const std::string& text);

}  // namespace windrake::win32
