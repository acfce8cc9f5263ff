/*
 * The About box on Win32. The constructor registers the box's class and a panel class, creates a
 * popup with a dialog frame, fills a bevelled panel with the icon and captions, adds an OK button,
 * then lays everything out at the owner's DPI. Layout rebuilds the fonts and the icon for a DPI
 * and places each control at its scaled design bounds; WM_DPICHANGED runs it again. ShowModal
 * centres the box over its owner, disables the owner and runs its own message loop until Receive
 * sets modalResult_ from OK or a close. The global AboutBox is cleared by the destructor when it
 * names the box being destroyed.
 */
#include "win32/about_box.h"

#include <algorithm>
#include <string>

#include "win32/controls.h"
#include "win32/dpi.h"
#include "window/about_texts.h"
#include "window/form_design.h"

namespace windrake::win32 {

TAboutBox* AboutBox = nullptr;

namespace {

constexpr char kClassName[] = "TAboutBox";
constexpr char kPanelClassName[] = "TAboutBoxPanel";
// A dialog border: fixed size, a close button, no minimize or maximize.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// WS_EX_CONTROLPARENT, on the box and on the panel, lets IsDialogMessage's Tab navigation reach
// the controls inside the panel.
constexpr DWORD kExtendedStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
constexpr const window::AboutBoxDesign& design = window::kAboutBoxDesign;

// The panel's two bevels: lowered outside, raised inside, on the box's colour.
LRESULT CALLBACK PanelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        RECT bounds{};
        GetClientRect(window, &bounds);
        // The face is filled first so that both bevels draw over it.
        FillRect(dc, &bounds, GetSysColorBrush(COLOR_BTNFACE));
        // BF_ADJUST shrinks bounds by the outer edge, so the raised inner edge is drawn just
        // inside the sunken one.
        DrawEdge(dc, &bounds, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
        DrawEdge(dc, &bounds, BDR_RAISEDINNER, BF_RECT);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND Caption(HWND parent, DWORD alignment, std::string_view text) {
    // SS_NOPREFIX shows an ampersand in a text as itself instead of taking it as an accelerator
    // mark.
    HWND label = CreateControl(parent, "STATIC", alignment | SS_NOPREFIX, 0, {}, -1, nullptr);
    SetText(label, text);
    return label;
}

}  // namespace

TAboutBox::TAboutBox(HWND owner) : owner_(owner) {
    RegisterWindowClass({.name = kClassName});
    RegisterWindowClass(
        {.name = kPanelClassName, .backgroundColour = -1, .procedure = &PanelProcedure});
    const std::string caption(window::kAboutCaption);
    // Passing this as the creation parameter routes the window's messages to Receive; WM_NCCREATE
    // sets handle_ during this call, which the controls created next depend on.
    CreateWindowExA(kExtendedStyle, kClassName, caption.c_str(), kStyle, 0, 0,
                    design.form.bounds.width, design.form.bounds.height, owner,
                    nullptr, GetModuleHandleA(nullptr), static_cast<MessageReceiver*>(this));
    // Panel1 holds the six controls between it and OKButton, placed within it.
    Panel1 = CreateControl(handle_, kPanelClassName, WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, {}, -1,
                           nullptr);
    // SS_REALSIZECONTROL draws the icon at the control's size; the icon itself is loaded in
    // Layout.
    ProgramIcon =
        CreateControl(Panel1, "STATIC", SS_ICON | SS_REALSIZECONTROL, 0, {}, -1, nullptr);
    ProductName = Caption(Panel1, SS_LEFT, window::kAboutProductName);
    Version = Caption(Panel1, SS_CENTER, window::kAboutVersion);
    Copyright = Caption(Panel1, SS_CENTER, window::kAboutCopyright);
    Comments = Caption(Panel1, SS_LEFT, window::kAboutComments);
    // A child of the box, not of the panel, with the ID IDOK, so its click arrives in Receive as
    // WM_COMMAND with IDOK.
    OKButton = CreateControl(handle_, "BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {}, IDOK, nullptr);
    SetText(OKButton, window::kAboutOkCaption);
    Label1 = Caption(Panel1, SS_CENTER, window::kAboutAuthorCredit);
    // The owner's DPI: the box opens over it.
    Layout(WindowDpi(owner_ != nullptr ? owner_ : handle_));
}

void TAboutBox::Layout(int dpi) {
    // The old fonts are deleted only after the controls hold the new ones, so no control is left
    // pointing at a deleted font; on the first call both are null and nothing is deleted.
    const HFONT font = font_;
    const HFONT productNameFont = productNameFont_;
    font_ = CreateDesignFont(Scale(window::kDesignFontHeight, dpi));
    productNameFont_ = CreateDesignFont(Scale(window::kProductNameFontHeight, dpi), true);
    for (HWND control : {Version, Copyright, Comments, OKButton, Label1}) {
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
    SendMessageA(ProductName, WM_SETFONT, reinterpret_cast<WPARAM>(productNameFont_), FALSE);
    if (font != nullptr) DeleteObject(font);
    if (productNameFont != nullptr) DeleteObject(productNameFont);

    // Every size and place is the design's value scaled to this DPI, so the whole box grows and
    // shrinks together.
    SetClientSize(handle_, Scale(design.form.bounds.width, dpi), Scale(design.form.bounds.height, dpi));
    PlaceControl(Panel1, Scale(design.Panel1, dpi));
    const window::Bounds iconBounds = Scale(design.ProgramIcon, dpi);
    const HICON icon = icon_;
    // The icon is loaded afresh at the scaled size so it is drawn at that size rather than
    // stretched; the previous one is destroyed only after the control holds the new one.
    icon_ = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), "MAINICON", IMAGE_ICON,
                                          iconBounds.width, iconBounds.height, LR_DEFAULTCOLOR));
    SendMessageA(ProgramIcon, STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
    if (icon != nullptr) DestroyIcon(icon);
    PlaceControl(ProgramIcon, iconBounds);
    // The product name gets a left, top and height but no width.
    PlaceLabel(ProductName, Scale(design.ProductName.left, dpi),
               Scale(design.ProductName.top, dpi), Scale(design.ProductName.height, dpi));
    PlaceControl(Version, Scale(design.Version, dpi));
    PlaceControl(Copyright, Scale(design.Copyright, dpi));
    PlaceControl(Label1, Scale(design.Label1, dpi));
    PlaceControl(Comments, Scale(design.Comments, dpi));
    PlaceControl(OKButton, Scale(design.OKButton, dpi));
    // The whole box is repainted once everything has moved.
    InvalidateRect(handle_, nullptr, TRUE);
}

TAboutBox::~TAboutBox() {
    // The window goes first, then the fonts and icon its controls were using.
    if (handle_ != nullptr) DestroyWindow(handle_);
    DeleteObject(font_);
    DeleteObject(productNameFont_);
    if (icon_ != nullptr) DestroyIcon(icon_);
    // Only a global that names this box is cleared; one naming another box is left alone.
    if (AboutBox == this) AboutBox = nullptr;
}

// Frame over frame, kept on the owner's monitor.
void TAboutBox::CentreOverOwner() {
    RECT ownerFrame{};
    RECT boxFrame{};
    GetWindowRect(owner_, &ownerFrame);
    GetWindowRect(handle_, &boxFrame);
    const int width = boxFrame.right - boxFrame.left;
    const int height = boxFrame.bottom - boxFrame.top;
    // Example: an owner 800 wide at left 100 and a box 400 wide give left = 100 + (800 - 400) / 2
    // = 300.
    int left = ownerFrame.left + (ownerFrame.right - ownerFrame.left - width) / 2;
    int top = ownerFrame.top + (ownerFrame.bottom - ownerFrame.top - height) / 2;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // If the monitor's information cannot be read, the centred place is used without clamping.
    if (GetMonitorInfoA(MonitorFromWindow(owner_, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& area = monitor.rcWork;
        const int right = static_cast<int>(area.right) - width;
        const int bottom = static_cast<int>(area.bottom) - height;
        // On a work area from 0 to 1920 the box may start no further right than 1920 - 400 = 1520.
        // The max keeps the upper bound from falling below the lower one when the box is wider
        // than the area, which pins it to the left edge.
        left = std::clamp(left, static_cast<int>(area.left), std::max<int>(area.left, right));
        top = std::clamp(top, static_cast<int>(area.top), std::max<int>(area.top, bottom));
    }
    SetWindowPos(handle_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int TAboutBox::ShowModal() {
    CentreOverOwner();
    // Reset on every call, so a box shown again does not end at once with the last result.
    modalResult_ = 0;
    // While the owner is disabled, input goes only to the box.
    EnableWindow(owner_, FALSE);
    ShowWindow(handle_, SW_SHOW);
    SetFocus(OKButton);
    MSG message{};
    while (modalResult_ == 0) {
        // GetMessage gives 0 for WM_QUIT and -1 on failure; either one ends the box as cancelled.
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got <= 0) {
            // WM_QUIT belongs to the loop outside: put it back for that one.
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            modalResult_ = window::kModalResultCancel;
            break;
        }
        // IsDialogMessage takes Tab, Enter and Escape for the box and its panel; Enter becomes
        // IDOK through DM_GETDEFID.
        if (IsDialogMessageA(handle_, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // The owner is enabled again before the box goes, so that it, and not
    // some other program, becomes the active window.
    EnableWindow(owner_, TRUE);
    // Hidden, not destroyed, so the same box can be shown again; only the destructor destroys it.
    ShowWindow(handle_, SW_HIDE);
    return modalResult_;
}

LRESULT TAboutBox::Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // Set at the first message, so handle_ is valid before CreateWindowExA returns.
        case WM_NCCREATE:
            handle_ = window;
            break;
        case WM_COMMAND:
            // OK and Enter; Escape (IDCANCEL) does nothing, as the box has no
            // cancel button.
            if (LOWORD(wParam) == IDOK) modalResult_ = window::kModalResultOk;
            return 0;
        // The close button ends the modal loop as cancelled; returning without DefWindowProc keeps
        // the window from being destroyed.
        case WM_CLOSE:
            modalResult_ = window::kModalResultCancel;
            return 0;
        case DM_GETDEFID:
            // Tells IsDialogMessage that the default button is IDOK.
            return MAKELRESULT(IDOK, DC_HASDEFID);
        case WM_DPICHANGED:
            // The window is moved for the new DPI, then everything is laid out again at the DPI
            // that MoveForNewDpi returns.
            Layout(MoveForNewDpi(window, wParam, lParam));
            return 0;
        case WM_DESTROY:
            // Cleared once the window is gone, so the destructor does not destroy it a second
            // time.
            handle_ = nullptr;
            return 0;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace windrake::win32
