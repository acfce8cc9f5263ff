#include "win32/dpi.h"

namespace windrake::win32 {

namespace {

// Looked up once: the calls exist from Windows 10 version 1607 on.
struct PerWindowDpiCalls {
    UINT(WINAPI* dpiForWindow)(HWND) = nullptr;
    UINT(WINAPI* dpiForSystem)() = nullptr;
    int(WINAPI* systemMetricsForDpi)(int, UINT) = nullptr;

    PerWindowDpiCalls() {
        const HMODULE user32 = GetModuleHandleA("user32.dll");
        if (user32 == nullptr) return;
        Find(user32, "GetDpiForWindow", dpiForWindow);
        Find(user32, "GetDpiForSystem", dpiForSystem);
        Find(user32, "GetSystemMetricsForDpi", systemMetricsForDpi);
    }

    template <class Function>
    static void Find(HMODULE module, const char* name, Function& function) {
        // The documented way to a function of a given type from GetProcAddress.
        function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }
};

const PerWindowDpiCalls& Calls() {
    static const PerWindowDpiCalls calls;
    return calls;
}

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : kDesignDpi;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kDesignDpi;
}

}  // namespace

int WindowDpi(HWND window) {
    if (Calls().dpiForWindow != nullptr) {
        const UINT dpi = Calls().dpiForWindow(window);
        if (dpi != 0) return static_cast<int>(dpi);
    }
    return ScreenDpi();
}

int SystemDpi() {
    if (Calls().dpiForSystem != nullptr) return static_cast<int>(Calls().dpiForSystem());
    return ScreenDpi();
}

int Scale(int designPixels, int dpi) { return MulDiv(designPixels, dpi, kDesignDpi); }

window::Bounds Scale(window::Bounds design, int dpi) {
    const int left = Scale(design.left, dpi);
    const int top = Scale(design.top, dpi);
    return {left, top, Scale(design.left + design.width, dpi) - left,
            Scale(design.top + design.height, dpi) - top};
}

int MoveForNewDpi(HWND window, WPARAM wParam, LPARAM lParam) {
    const auto* suggested = reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(window, nullptr, suggested->left, suggested->top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return HIWORD(wParam);
}

int SystemMetric(int index, int dpi) {
    if (Calls().systemMetricsForDpi != nullptr) {
        return Calls().systemMetricsForDpi(index, static_cast<UINT>(dpi));
    }
    return GetSystemMetrics(index);
}

}  // namespace windrake::win32
