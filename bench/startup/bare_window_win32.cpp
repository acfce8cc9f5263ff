// The yardstick for windrake.exe's start-up: the barest Win32 window that
// shows some text (one static label), built the same way (MinGW-w64, static),
// started the same way and reporting its first paint through the same probe
// as the program.

#include <windows.h>

#include "bench/startup/yardstick_window_win32.h"
#include "calc/extended.h"
#include "win32/first_paint_probe.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    windrake::StartFloatingPointEnvironment();
    windrake::win32::FirstPaintProbe firstPaint;
    HWND window = windrake::bench::CreateYardstickWindow(instance, "Bare", "Bare", 200, 100, firstPaint);
    CreateWindowExA(0, "STATIC", "Bare window", WS_CHILD | WS_VISIBLE, 8, 8, 120, 13, window,
                    nullptr, instance, nullptr);
    windrake::bench::ShowAndRun(window, showCommand);
    return 0;
}
