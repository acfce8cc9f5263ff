#pragma once
// Where MessageBoxA goes on a system without user32. The settings unit knows
// nothing of the GUI toolkit; the program installs a handler that shows a real
// dialog. Without one the message goes to stderr as "caption: text" and the
// box counts as closed with OK. On Windows the system's MessageBoxA is used.

#ifndef _WIN32

#include <functional>

#include "platform/win32_api.h"

namespace windrake {

using MessageBoxHandler =
    std::function<int(HWND owner, const char* text, const char* caption, UINT type)>;

// Returns the handler it replaces; an empty handler restores the stderr one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

}  // namespace windrake

#endif
