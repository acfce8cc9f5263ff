#pragma once
// The program's own window classes and the one window procedure they share.
// A window of such a class is created with a MessageReceiver as the last
// argument of CreateWindowExA; WM_NCCREATE puts it in the window's
// GWLP_USERDATA, and from then on every message of the window goes to its
// receiver, WM_NCDESTROY last. Messages that arrive before WM_NCCREATE, and
// any after WM_NCDESTROY, go to DefWindowProcA.

#include <windows.h>

namespace windrake::win32 {

class MessageReceiver {
public:
    virtual LRESULT Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;

protected:
    ~MessageReceiver() = default;
};

struct WindowClass {
    const char* name;
    // A system colour index for the background, or -1 for none (the window
    // paints all of it).
    int backgroundColour = COLOR_BTNFACE;
    // The program's icon (MAINICON) in the caption and the task bar.
    bool programIcon = false;
    // Null: the receiver procedure above.
    WNDPROC procedure = nullptr;
};

// Registers the class in this program unless it is registered already.
void RegisterWindowClass(const WindowClass& windowClass);

}  // namespace windrake::win32
