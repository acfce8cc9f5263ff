#pragma once
// For the start-up benchmark: with WINDRAKE_REPORT_FIRST_PAINT=1 in the
// environment, the moment a window and its controls have finished their
// first paint is printed to standard output as "first-paint-us <microseconds
// since the Unix epoch>", and the message loop then ends (PostQuitMessage).
// Without the variable nothing happens.

#include <windows.h>

namespace windrake::win32 {

class FirstPaintProbe {
public:
    FirstPaintProbe();

    // Called by the window procedure with every message, before its own
    // handling; true when the probe has handled the message itself.
    bool Observe(HWND window, UINT message);

private:
    bool armed_;
};

}  // namespace windrake::win32
