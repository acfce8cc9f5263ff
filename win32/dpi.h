#pragma once
// The forms are designed at 96 pixels per inch; on a screen of more pixels
// per inch every place, size and font height is scaled by the window's DPI
// over 96 (MulDiv: rounded to the nearest pixel), so that the window keeps
// its designed look at any scaling, and it is laid out again when it moves
// to a monitor of another DPI (WM_DPICHANGED). The per-window DPI calls came
// with Windows 10 and are looked up at run time; before them every window
// has the system's DPI and the system metrics are that DPI's. A window's
// frame is the system's business: the forms size their client areas.

#include <windows.h>

#include "window/form_design.h"

namespace windrake::win32 {

inline constexpr int kDesignDpi = 96;

// The DPI that the window is drawn at.
int WindowDpi(HWND window);
// The DPI of new windows before they know their monitor.
int SystemDpi();

int Scale(int designPixels, int dpi);
// By its edges, so that controls that touch in the design still touch and
// never overlap.
window::Bounds Scale(window::Bounds design, int dpi);

// WM_DPICHANGED, the window moved to a monitor of another DPI: moves it to
// where the system suggests (it stays on that monitor) and returns the new
// DPI; the window lays itself out for it.
int MoveForNewDpi(HWND window, WPARAM wParam, LPARAM lParam);

// GetSystemMetrics at the given DPI.
int SystemMetric(int index, int dpi);

}  // namespace windrake::win32
