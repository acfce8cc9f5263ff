#include "win32/main_form.h"

#include <string>

#include "win32/about_box.h"
#include "win32/controls.h"
#include "win32/error_reports.h"
#include "window/form_design.h"

namespace windrake::win32 {

TForm1* Form1 = nullptr;

namespace {

namespace design = window::main_form_design;

constexpr char kClassName[] = "TForm1";
// A single fixed border with the window menu and a minimize button, no
// maximize button. The window is a control parent, so that the dialog
// keyboard moves through its controls.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExtendedStyle = WS_EX_CONTROLPARENT;
// The drop-down's closed height is the design's; the list it opens holds
// both items.
constexpr int kComboListHeight = 2 * design::kListItemHeight + 4;

// Enter and Escape arrive from the dialog keyboard as IDOK and IDCANCEL:
// the two buttons carry those numbers.
constexpr int kCalculateId = IDOK;
constexpr int kCloseId = IDCANCEL;
constexpr int kCapacityId = 101;
constexpr int kDiameterId = 102;
constexpr int kMainListId = 103;
constexpr int kDetailListId = 104;
constexpr int kLanguageId = 105;

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXA windowClass{};
    if (GetClassInfoExA(instance, kClassName, &windowClass)) return;
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    // The application icon: every window of the program shows it.
    windowClass.hIcon = static_cast<HICON>(
        LoadImageA(instance, "MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                   GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageA(instance, "MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                   GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = kClassName;
    RegisterClassExA(&windowClass);
}

}  // namespace

TForm1::TForm1() {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterWindowClass(instance, &TForm1::WindowProcedure);
    const SIZE outer =
        OuterSize(design::kClientWidth, design::kClientHeight, kStyle, kExtendedStyle);
    font_ = CreateDesignFont(window::kDesignFontHeight);
    const std::string caption(design::kCaption);
    handle_ = CreateWindowExA(kExtendedStyle, kClassName, caption.c_str(), kStyle, design::kLeft,
                              design::kTop, outer.cx, outer.cy, nullptr, nullptr, instance, this);
    BuildControls();
    RunHandler(handle_, [this] { FormCreate(); });
    // The first control in tab order has the focus when the window first
    // becomes active, its text selected so that typing replaces it.
    focus_ = edKapacitet;
    SendMessageA(edKapacitet, EM_SETSEL, 0, -1);
}

TForm1::~TForm1() {
    if (handle_ != nullptr) {
        endsLoop_ = false;
        DestroyWindow(handle_);
    }
    DeleteObject(font_);
}

void TForm1::BuildControls() {
    const auto label = [this](window::LabelPlace place) {
        return CreateLabel(handle_, place.left, place.top, design::kLabelHeight, font_);
    };
    const auto edit = [this](window::Bounds bounds, int id, std::string_view text) {
        HWND control = CreateControl(handle_, "EDIT", WS_TABSTOP | ES_AUTOHSCROLL,
                                     WS_EX_CLIENTEDGE, bounds, id, font_);
        // No limit below the system's own: a long text is kept whole.
        SendMessageA(control, EM_SETLIMITTEXT, 0, 0);
        win32::SetText(control, text);
        return control;
    };
    const auto list = [this](window::Bounds bounds, int id) {
        HWND control = CreateControl(
            handle_, "LISTBOX",
            WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT,
            WS_EX_CLIENTEDGE, bounds, id, font_);
        SendMessageA(control, LB_SETITEMHEIGHT, 0, design::kListItemHeight);
        INT tabStop = design::kListTabWidth;
        SendMessageA(control, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
        return control;
    };
    // Created in tab order: the dialog keyboard follows the creation order.
    lbCapacity = label(design::lbCapacity);
    lbDiameter = label(design::lbDiameter);
    lbDiamCapa1 = label(design::lbDiamCapa1);
    lbDiamCapa2 = label(design::lbDiamCapa2);
    lbLanguage = label(design::lbLanguage);
    edKapacitet = edit(design::edKapacitet, kCapacityId, design::kCapacityText);
    edDiameter = edit(design::edDiameter, kDiameterId, design::kDiameterText);
    btnCalculate = CreateControl(handle_, "BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
                                 design::btnCalculate, kCalculateId, font_);
    btnClose = CreateControl(handle_, "BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, design::btnClose,
                             kCloseId, font_);
    lbMain = list(design::lbMain, kMainListId);
    lbDetail = list(design::lbDetail, kDetailListId);
    window::Bounds combo = design::cbLanguage;
    combo.height += kComboListHeight;
    cbLanguage = CreateControl(handle_, "COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
                               combo, kLanguageId, font_);
    for (std::string_view item : design::kLanguageItems) {
        const std::string text(item);
        SendMessageA(cbLanguage, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

void TForm1::btnCloseClick() { behaviour_.btnCloseClick(); }
void TForm1::btnCalculateClick() { behaviour_.btnCalculateClick(); }
void TForm1::lbMainClick() { behaviour_.lbMainClick(); }
void TForm1::cbLanguageChange() { behaviour_.cbLanguageChange(); }
void TForm1::FormCreate() { behaviour_.FormCreate(); }
void TForm1::FormCloseQuery(bool& canClose) { behaviour_.FormCloseQuery(canClose); }
void TForm1::ApplyLanguage() { behaviour_.ApplyLanguage(); }

LRESULT TForm1::HandleSystemCommand(WPARAM command, LPARAM position) {
    window::CommandRoute route = window::CommandRoute::Handled;
    RunHandler(handle_, [&] { route = behaviour_.HandleSystemCommand(command); });
    if (route == window::CommandRoute::PassOn) {
        return DefWindowProcA(handle_, WM_SYSCOMMAND, command, position);
    }
    return 0;
}

bool TForm1::TranslateDialogKey(MSG& message) {
    return handle_ != nullptr && IsDialogMessageA(handle_, &message) != FALSE;
}

LRESULT CALLBACK TForm1::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                         LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        auto* form = static_cast<TForm1*>(create->lpCreateParams);
        form->handle_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (form == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    return form->Receive(window, message, wParam, lParam);
}

LRESULT TForm1::Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (firstPaint_.Observe(window, message)) return 0;
    switch (message) {
        case WM_COMMAND:
            Command(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_SYSCOMMAND:
            return HandleSystemCommand(wParam, lParam);
        case WM_CLOSE:
            CloseQuery();
            return 0;
        case DM_GETDEFID:
            return MAKELRESULT(kCalculateId, DC_HASDEFID);
        case WM_ACTIVATE:
            // The focus leaves with the window and comes back to the same
            // control, as in a dialog.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focused = GetFocus();
                if (focused != nullptr && IsChild(handle_, focused)) focus_ = focused;
            } else if (focus_ != nullptr && HIWORD(wParam) == 0) {
                SetFocus(focus_);
            }
            return 0;
        case WM_SETFOCUS:
            if (focus_ != nullptr) SetFocus(focus_);
            return 0;
        case WM_DESTROY:
            handle_ = nullptr;
            SetWindowLongPtrA(window, GWLP_USERDATA, 0);
            if (endsLoop_) PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void TForm1::Command(int id, int notification) {
    switch (id) {
        case kCalculateId:
            if (notification == BN_CLICKED) RunHandler(handle_, [this] { btnCalculateClick(); });
            break;
        case kCloseId:
            if (notification == BN_CLICKED) RunHandler(handle_, [this] { btnCloseClick(); });
            break;
        case kMainListId:
            // Every selection by the user, with the mouse or the keys.
            if (notification == LBN_SELCHANGE) RunHandler(handle_, [this] { lbMainClick(); });
            break;
        case kLanguageId:
            if (notification == CBN_SELCHANGE) RunHandler(handle_, [this] { cbLanguageChange(); });
            break;
        default:
            break;
    }
}

// Every way of closing arrives as WM_CLOSE. A query that ends in an error
// keeps the window open.
void TForm1::CloseQuery() {
    bool canClose = true;
    if (RunHandler(handle_, [this, &canClose] { FormCloseQuery(canClose); }) && canClose) {
        DestroyWindow(handle_);
    }
}

HWND TForm1::TextHandle(window::TextControl control) const {
    switch (control) {
        case window::TextControl::lbCapacity: return lbCapacity;
        case window::TextControl::edKapacitet: return edKapacitet;
        case window::TextControl::lbDiameter: return lbDiameter;
        case window::TextControl::edDiameter: return edDiameter;
        case window::TextControl::btnCalculate: return btnCalculate;
        case window::TextControl::btnClose: return btnClose;
        case window::TextControl::lbDiamCapa1: return lbDiamCapa1;
        case window::TextControl::lbDiamCapa2: return lbDiamCapa2;
        case window::TextControl::lbLanguage: return lbLanguage;
    }
    return nullptr;
}

HWND TForm1::ListHandle(window::ListControl list) const {
    return list == window::ListControl::lbMain ? lbMain : lbDetail;
}

std::string TForm1::Text(window::TextControl control) const { return WindowText(TextHandle(control)); }

void TForm1::SetText(window::TextControl control, std::string_view text) {
    switch (control) {
        case window::TextControl::edKapacitet:
        case window::TextControl::edDiameter:
        case window::TextControl::btnCalculate:
        case window::TextControl::btnClose:
            win32::SetText(TextHandle(control), text);
            return;
        default:
            SetLabelCaption(TextHandle(control), text);
            return;
    }
}

void TForm1::ClearItems(window::ListControl list) {
    SendMessageA(ListHandle(list), LB_RESETCONTENT, 0, 0);
}

void TForm1::AddItem(window::ListControl list, std::string_view text) {
    const std::string item(text);
    SendMessageA(ListHandle(list), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

int TForm1::SelectedIndex(window::ListControl list) const {
    return static_cast<int>(SendMessageA(ListHandle(list), LB_GETCURSEL, 0, 0));
}

int TForm1::LanguageIndex() const {
    return static_cast<int>(SendMessageA(cbLanguage, CB_GETCURSEL, 0, 0));
}

// An index outside the items selects none.
void TForm1::SetLanguageIndex(int index) {
    const auto count = static_cast<int>(SendMessageA(cbLanguage, CB_GETCOUNT, 0, 0));
    SendMessageA(cbLanguage, CB_SETCURSEL, index >= 0 && index < count ? index : -1, 0);
}

void TForm1::ShowMessage(std::string_view text, std::string_view caption) {
    MessageBoxA(handle_, std::string(text).c_str(), std::string(caption).c_str(), MB_OK);
}

void TForm1::ShowAboutBox() {
    TAboutBox box(handle_);
    AboutBox = &box;
    box.ShowModal();
    AboutBox = nullptr;
}

void TForm1::Close() { SendMessageA(handle_, WM_CLOSE, 0, 0); }

// The record's size is the platform's own (80 bytes on 64-bit Windows); the
// results are not tested, so the window works without the item if the menu
// refuses it.
void TForm1::InsertWindowMenuSeparator(int position) {
    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_TYPE;
    item.fType = MFT_SEPARATOR;
    ::InsertMenuItemA(GetSystemMenu(handle_, FALSE), static_cast<UINT>(position), TRUE, &item);
}

void TForm1::InsertWindowMenuItem(int position, window::SystemCommand command,
                                  std::string_view text) {
    std::string caption(text);
    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_TYPE | MIIM_ID;
    item.fType = MFT_STRING;
    item.wID = static_cast<UINT>(command);
    item.dwTypeData = caption.data();
    ::InsertMenuItemA(GetSystemMenu(handle_, FALSE), static_cast<UINT>(position), TRUE, &item);
}

}  // namespace windrake::win32
