#pragma once
// A window's text (a control's caption or contents) in the ANSI code page,
// as GetWindowTextA gives it; empty when the window has none or is gone.
// Inline, so that what only reads windows (the tests' message box watch)
// needs none of the front end's libraries.

#include <windows.h>

#include <cstddef>
#include <string>

namespace windrake::win32 {

inline std::string WindowText(HWND window) {
    const int length = GetWindowTextLengthA(window);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = GetWindowTextA(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

}  // namespace windrake::win32
