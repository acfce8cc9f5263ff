// The yardstick for windrake.exe's start-up: the barest Win32 window that
// shows some text (one static label), built the same way (MinGW-w64, static),
// started the same way and reporting its first paint through the same probe
// as the program.

#include <windows.h>

#include "calc/extended.h"
#include "win32/first_paint_probe.h"

namespace {

windrake::win32::FirstPaintProbe* probe = nullptr;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (probe != nullptr && probe->Observe(window, message)) return 0;
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    windrake::StartFloatingPointEnvironment();
    windrake::win32::FirstPaintProbe firstPaint;
    probe = &firstPaint;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = "Bare";
    RegisterClassExA(&windowClass);
    HWND window = CreateWindowExA(0, "Bare", "Bare", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 200, 100, nullptr, nullptr, instance, nullptr);
    CreateWindowExA(0, "STATIC", "Bare window", WS_CHILD | WS_VISIBLE, 8, 8, 120, 13, window,
                    nullptr, instance, nullptr);
    ShowWindow(window, showCommand);
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
