#pragma once
// What both windows of the Win32 front end build their controls with: the
// design font, a standard control at its place, a label that sizes itself to
// its caption, and a window's text (read through win32/window_text.h).
// Places and font heights are in the window's pixels (win32/dpi.h scales the
// design's).

#include <windows.h>

#include <string>
#include <string_view>

#include "win32/window_text.h"
#include "window/form_design.h"

namespace windrake::win32 {

using window::Bounds;

// The design font face, "MS Sans Serif", of the given height in pixels (negative: the character
// height without the internal leading), DEFAULT_CHARSET. The caller deletes it.
HFONT CreateDesignFont(int height, bool bold = false);

// A visible child control of a standard class with the font.
HWND CreateControl(HWND parent, const char* className, DWORD style, DWORD extendedStyle,
                   Bounds bounds, int id, HFONT font);

// Moves and sizes a control, repainting it whole.
void PlaceControl(HWND control, Bounds bounds);

// A label: a static control at its left and top whose width follows its
// caption; its font set before its caption.
HWND CreateLabel(HWND parent, HFONT font, DWORD alignment = SS_LEFT);
void PlaceLabel(HWND label, int left, int top, int height);
// Sized to the new caption before it shows it, so that it is never drawn
// cut at the old caption's width.
void SetLabelCaption(HWND label, std::string_view caption);

// The width of a single line of text in the control's font.
int TextWidth(HWND control, std::string_view text);

// Sizes the window so that its client area has this size, within its frame
// as the system draws it now.
void SetClientSize(HWND window, int width, int height);

void SetText(HWND window, std::string_view text);

}  // namespace windrake::win32
