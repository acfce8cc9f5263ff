#pragma once
// The program's main block on Windows: creates the main window, shows it and
// runs the message loop until it has closed.

namespace windrake::win32 {

// Exit code 0. An error outside every event handler leaves it.
int RunProgram(int showCommand);

}  // namespace windrake::win32
