#pragma once
// What both windows of the Win32 front end build their controls with: the
// design font, a standard control at its designed place, a label that sizes
// itself to its caption, and a window's text.

#include <windows.h>

#include <string>
#include <string_view>

#include "window/form_design.h"

namespace windrake::win32 {

using window::Bounds;

// The design font face, "MS Sans Serif", of the given height in pixels (negative: the character
// height without the internal leading), DEFAULT_CHARSET. The caller deletes it.
HFONT CreateDesignFont(int height, bool bold = false);

// A visible child control of a standard class with the font.
HWND CreateControl(HWND parent, const char* className, DWORD style, DWORD extendedStyle,
                   Bounds bounds, int id, HFONT font);

// A label: a static control at its left and top whose width follows its caption.
HWND CreateLabel(HWND parent, int left, int top, int height, HFONT font, DWORD alignment = SS_LEFT);
void SetLabelCaption(HWND label, std::string_view caption);

// The width of a single line of text in the control's font.
int TextWidth(HWND control, std::string_view text);

std::string WindowText(HWND window);
void SetText(HWND window, std::string_view text);

// The outer size of a window whose client area has the given size.
SIZE OuterSize(int clientWidth, int clientHeight, DWORD style, DWORD extendedStyle);

}  // namespace windrake::win32
