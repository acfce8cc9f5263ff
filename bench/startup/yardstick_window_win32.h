#pragma once
// What both Win32 start-up yardsticks share: a top-level window of a class
// of their own whose first paint the probe reports, as the program's own
// window does, and the message loop until it is closed. Each yardstick puts
// its controls into the window between the two calls.

#include <windows.h>

#include <cassert>

#include "win32/first_paint_probe.h"

namespace windrake::bench {

namespace detail {

inline win32::FirstPaintProbe* probe = nullptr;

inline LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (probe != nullptr && probe->Observe(window, message)) return 0;
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace detail

// The window, not yet shown, of the given outer size (CW_USEDEFAULT where
// the caller sizes it later). One yardstick window a process; the probe
// outlives it.
inline HWND CreateYardstickWindow(HINSTANCE instance, const char* className, const char* caption, int width,
                                  int height, win32::FirstPaintProbe& probe) {
    assert(detail::probe == nullptr);
    detail::probe = &probe;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &detail::Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = className;
    RegisterClassExA(&windowClass);
    return CreateWindowExA(0, className, caption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, width, height,
                           nullptr, nullptr, instance, nullptr);
}

// Shows the window and handles its messages until it is closed.
inline void ShowAndRun(HWND window, int showCommand) {
    ShowWindow(window, showCommand);
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace windrake::bench
