#pragma once
// What `windrake --version` and `windrake --help` print, the same on every
// platform: the program answers them before any window or setting exists and
// ends. Any other command line (a desktop's, a shortcut's, Explorer's)
// starts the window.

#include <optional>
#include <span>
#include <string>

namespace windrake::window {

// The text for the command line's arguments after the program's name, each
// line ended by "\n", or nothing when the window is to start. The first of
// --version and --help answers alone.
std::optional<std::string> CommandLineAnswer(std::span<char* const> arguments);

}  // namespace windrake::window
