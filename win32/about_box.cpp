#include "win32/about_box.h"

#include <algorithm>
#include <string>

#include "win32/controls.h"
#include "window/about_texts.h"
#include "window/form_design.h"

namespace windrake::win32 {

TAboutBox* AboutBox = nullptr;

namespace {

constexpr char kClassName[] = "TAboutBox";
constexpr char kPanelClassName[] = "TAboutBoxPanel";
// A dialog border: fixed size, a close button, no minimize or maximize.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExtendedStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
namespace design = window::about_box_design;

// The panel's two bevels: lowered outside, raised inside, on the box's colour.
LRESULT CALLBACK PanelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        RECT bounds{};
        GetClientRect(window, &bounds);
        FillRect(dc, &bounds, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &bounds, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
        DrawEdge(dc, &bounds, BDR_RAISEDINNER, BF_RECT);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterClasses(HINSTANCE instance, WNDPROC box) {
    WNDCLASSEXA windowClass{};
    if (!GetClassInfoExA(instance, kClassName, &windowClass)) {
        windowClass = {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = box;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        windowClass.hbrBackground =
            reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
        windowClass.lpszClassName = kClassName;
        RegisterClassExA(&windowClass);
    }
    if (!GetClassInfoExA(instance, kPanelClassName, &windowClass)) {
        windowClass = {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &PanelProcedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        windowClass.lpszClassName = kPanelClassName;
        RegisterClassExA(&windowClass);
    }
}

HWND Caption(HWND parent, HFONT font, Bounds bounds, DWORD alignment, std::string_view text) {
    HWND label = CreateControl(parent, "STATIC", alignment | SS_NOPREFIX, 0, bounds, -1, font);
    SetText(label, text);
    return label;
}

}  // namespace

TAboutBox::TAboutBox(HWND owner) : owner_(owner) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterClasses(instance, &TAboutBox::WindowProcedure);
    font_ = CreateDesignFont(window::kDesignFontHeight);
    productNameFont_ = CreateDesignFont(design::kProductNameFontHeight, true);
    const SIZE outer =
        OuterSize(design::kClientWidth, design::kClientHeight, kStyle, kExtendedStyle);
    const std::string caption(window::kAboutCaption);
    handle_ = CreateWindowExA(kExtendedStyle, kClassName, caption.c_str(), kStyle, 0, 0, outer.cx,
                              outer.cy, owner, nullptr, instance, this);
    // Panel1 holds the six controls between it and OKButton, placed within it.
    Panel1 = CreateControl(handle_, kPanelClassName, WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT,
                           design::Panel1, -1, font_);
    ProgramIcon = CreateControl(Panel1, "STATIC", SS_ICON | SS_REALSIZECONTROL, 0,
                                design::ProgramIcon, -1, font_);
    icon_ = static_cast<HICON>(LoadImageA(instance, "MAINICON", IMAGE_ICON,
                                          design::ProgramIcon.width, design::ProgramIcon.height,
                                          LR_DEFAULTCOLOR));
    SendMessageA(ProgramIcon, STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
    ProductName = Caption(Panel1, productNameFont_,
                          {design::ProductName.left, design::ProductName.top, 0,
                           design::kProductNameHeight},
                          SS_LEFT, window::kAboutProductName);
    SetWindowPos(ProductName, nullptr, 0, 0, TextWidth(ProductName, window::kAboutProductName),
                 design::kProductNameHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Version = Caption(Panel1, font_, design::Version, SS_CENTER, window::kAboutVersion);
    Copyright = Caption(Panel1, font_, design::Copyright, SS_CENTER, window::kAboutCopyright);
    Comments = Caption(Panel1, font_, design::Comments, SS_LEFT, window::kAboutComments);
    OKButton = CreateControl(handle_, "BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
                             design::OKButton, IDOK, font_);
    SetText(OKButton, window::kAboutOkCaption);
    Label1 = Caption(Panel1, font_, design::Label1, SS_CENTER, window::kAboutAuthorCredit);
}

TAboutBox::~TAboutBox() {
    if (handle_ != nullptr) DestroyWindow(handle_);
    DeleteObject(font_);
    DeleteObject(productNameFont_);
    if (icon_ != nullptr) DestroyIcon(icon_);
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
    int left = ownerFrame.left + (ownerFrame.right - ownerFrame.left - width) / 2;
    int top = ownerFrame.top + (ownerFrame.bottom - ownerFrame.top - height) / 2;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoA(MonitorFromWindow(owner_, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& area = monitor.rcWork;
        const int right = static_cast<int>(area.right) - width;
        const int bottom = static_cast<int>(area.bottom) - height;
        left = std::clamp(left, static_cast<int>(area.left), std::max<int>(area.left, right));
        top = std::clamp(top, static_cast<int>(area.top), std::max<int>(area.top, bottom));
    }
    SetWindowPos(handle_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int TAboutBox::ShowModal() {
    CentreOverOwner();
    modalResult_ = 0;
    EnableWindow(owner_, FALSE);
    ShowWindow(handle_, SW_SHOW);
    SetFocus(OKButton);
    MSG message{};
    while (modalResult_ == 0) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got <= 0) {
            // WM_QUIT belongs to the loop outside: put it back for that one.
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            modalResult_ = window::kModalResultCancel;
            break;
        }
        if (IsDialogMessageA(handle_, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // The owner is enabled again before the box goes, so that it, and not
    // some other program, becomes the active window.
    EnableWindow(owner_, TRUE);
    ShowWindow(handle_, SW_HIDE);
    return modalResult_;
}

LRESULT CALLBACK TAboutBox::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* box = reinterpret_cast<TAboutBox*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (box != nullptr) {
        switch (message) {
            case WM_COMMAND:
                // OK and Enter; Escape (IDCANCEL) does nothing, as the box
                // has no cancel button.
                if (LOWORD(wParam) == IDOK) box->modalResult_ = window::kModalResultOk;
                return 0;
            case WM_CLOSE:
                box->modalResult_ = window::kModalResultCancel;
                return 0;
            case DM_GETDEFID:
                return MAKELRESULT(IDOK, DC_HASDEFID);
            case WM_DESTROY:
                box->handle_ = nullptr;
                SetWindowLongPtrA(window, GWLP_USERDATA, 0);
                return 0;
            default:
                break;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace windrake::win32
