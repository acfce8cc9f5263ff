#include "win32/controls.h"

namespace windrake::win32 {

HFONT CreateDesignFont(int height, bool bold) {
    const std::string face(window::kDesignFontFace);
    return CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

HWND CreateControl(HWND parent, const char* className, DWORD style, DWORD extendedStyle,
                   Bounds bounds, int id, HFONT font) {
    HWND control = CreateWindowExA(
        extendedStyle, className, "", WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top,
        bounds.width, bounds.height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE)), nullptr);
    if (control != nullptr) {
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return control;
}

void PlaceControl(HWND control, Bounds bounds) {
    SetWindowPos(control, nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

HWND CreateLabel(HWND parent, HFONT font, DWORD alignment) {
    return CreateControl(parent, "STATIC", alignment, 0, {0, 0, 0, 0}, -1, font);
}

void PlaceLabel(HWND label, int left, int top, int height) {
    PlaceControl(label, {left, top, TextWidth(label, WindowText(label)), height});
}

int TextWidth(HWND control, std::string_view text) {
    HDC dc = GetDC(control);
    const auto font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return size.cx;
}

// A static control draws its new text at once, within its current size, and
// a widening keeps those pixels: widened first, then given the text, then
// drawn again whole.
void SetLabelCaption(HWND label, std::string_view caption) {
    RECT bounds{};
    GetClientRect(label, &bounds);
    SetWindowPos(label, nullptr, 0, 0, TextWidth(label, caption), bounds.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    SetText(label, caption);
    InvalidateRect(label, nullptr, TRUE);
}

// A window smaller than its frame has an empty client area, which tells
// nothing of the frame: measured once more at the new size.
void SetClientSize(HWND window, int width, int height) {
    for (int round = 0; round < 2; ++round) {
        RECT frame{};
        RECT client{};
        GetWindowRect(window, &frame);
        GetClientRect(window, &client);
        if (client.right == width && client.bottom == height) return;
        SetWindowPos(window, nullptr, 0, 0, width + (frame.right - frame.left) - client.right,
                     height + (frame.bottom - frame.top) - client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void SetText(HWND window, std::string_view text) {
    const std::string terminated(text);
    SetWindowTextA(window, terminated.c_str());
}

}  // namespace windrake::win32
