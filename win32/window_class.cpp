/*
 * Registers the program's window classes and gives them a shared procedure that passes each
 * window's messages to the MessageReceiver named at creation. The receiver arrives in
 * CREATESTRUCTA's lpCreateParams, is kept in GWLP_USERDATA from WM_NCCREATE on, and is cleared
 * just before WM_NCDESTROY reaches it.
 */
#include "win32/window_class.h"

namespace windrake::win32 {

namespace {

LRESULT CALLBACK ReceiverProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE carries the create parameters, so the receiver is stored here, in time for this
    // same message to reach it below.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* receiver = reinterpret_cast<MessageReceiver*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (receiver == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    // Cleared before the last message is handed on, so any message after it finds no receiver and
    // goes to DefWindowProcA.
    if (message == WM_NCDESTROY) SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    return receiver->Receive(window, message, wParam, lParam);
}

HICON ProgramIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
    return static_cast<HICON>(LoadImageA(instance, "MAINICON", IMAGE_ICON,
                                         GetSystemMetrics(widthMetric),
                                         GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR));
}

}  // namespace

void RegisterWindowClass(const WindowClass& settings) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA windowClass{};
    // A class that is already registered is left as it is, so a later call with other settings
    // changes nothing.
    if (GetClassInfoExA(instance, settings.name, &windowClass)) return;
    windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc =
        settings.procedure != nullptr ? settings.procedure : &ReceiverProcedure;
    windowClass.hInstance = instance;
    if (settings.programIcon) {
        windowClass.hIcon = ProgramIcon(instance, SM_CXICON, SM_CYICON);
        windowClass.hIconSm = ProgramIcon(instance, SM_CXSMICON, SM_CYSMICON);
    }
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    if (settings.backgroundColour >= 0) {
        // Win32 takes a system colour index plus one in place of a brush; the one keeps index 0
        // from reading as no brush.
        windowClass.hbrBackground =
            reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(settings.backgroundColour + 1));
    }
    windowClass.lpszClassName = settings.name;
    RegisterClassExA(&windowClass);
}

}  // namespace windrake::win32
