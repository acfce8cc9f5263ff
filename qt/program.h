#pragma once
// The program's start and end around its one window.

#include <functional>

namespace windrake::qt {

// Creates Form1 as the main window, shows it, runs the message loop until it
// has closed and destroys it. Needs the application object.
int RunProgram();

// Runs the program body; an error that escapes it gets the last-chance
// report and the exit status 1.
int RunWithLastChanceReport(const std::function<int()>& body);

}  // namespace windrake::qt
