#include "win32/main_form.h"

#include <string>
#include <utility>

#include "win32/about_box.h"
#include "win32/controls.h"
#include "win32/dpi.h"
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
// The list that the drop-down opens holds both items.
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

// The window's icons at the DPI's sizes, replacing the ones it had.
void SetProgramIcon(HWND window, HICON& icon, WPARAM which, int widthMetric, int heightMetric,
                    int dpi) {
    const HICON replaced = icon;
    icon = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), "MAINICON", IMAGE_ICON,
                                         SystemMetric(widthMetric, dpi),
                                         SystemMetric(heightMetric, dpi), LR_DEFAULTCOLOR));
    SendMessageA(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    if (replaced != nullptr) DestroyIcon(replaced);
}

}  // namespace

TForm1::TForm1() {
    RegisterWindowClass({.name = kClassName, .programIcon = true});
    // Placed for the system's DPI; sized and laid out for the window's own
    // once it has one.
    const int dpi = SystemDpi();
    const std::string caption(design::kCaption);
    CreateWindowExA(kExtendedStyle, kClassName, caption.c_str(), kStyle, Scale(design::kLeft, dpi),
                    Scale(design::kTop, dpi), Scale(design::kClientWidth, dpi),
                    Scale(design::kClientHeight, dpi), nullptr, nullptr,
                    GetModuleHandleA(nullptr), static_cast<MessageReceiver*>(this));
    BuildControls();
    Layout(WindowDpi(handle_));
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
    if (icon_ != nullptr) DestroyIcon(icon_);
    if (smallIcon_ != nullptr) DestroyIcon(smallIcon_);
}

// At their design places; Layout then scales them to the window's DPI.
void TForm1::BuildControls() {
    const auto control = [this](const char* className, DWORD style, DWORD extendedStyle,
                                window::Bounds bounds, int id) {
        return CreateControl(handle_, className, style, extendedStyle, bounds, id, nullptr);
    };
    const auto edit = [&](window::Bounds bounds, int id, std::string_view text) {
        HWND made = control("EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, bounds, id);
        // No limit below the system's own: a long text is kept whole.
        SendMessageA(made, EM_SETLIMITTEXT, 0, 0);
        win32::SetText(made, text);
        return made;
    };
    const auto list = [&](window::Bounds bounds, int id) {
        return control("LISTBOX",
                       WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS |
                           LBS_NOINTEGRALHEIGHT,
                       WS_EX_CLIENTEDGE, bounds, id);
    };
    // Created in tab order: the dialog keyboard follows the creation order.
    // The buttons tell when they get the focus, for the default frame.
    lbCapacity = CreateLabel(handle_, nullptr);
    lbDiameter = CreateLabel(handle_, nullptr);
    lbDiamCapa1 = CreateLabel(handle_, nullptr);
    lbDiamCapa2 = CreateLabel(handle_, nullptr);
    lbLanguage = CreateLabel(handle_, nullptr);
    edKapacitet = edit(design::edKapacitet, kCapacityId, design::kCapacityText);
    edDiameter = edit(design::edDiameter, kDiameterId, design::kDiameterText);
    btnCalculate = control("BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON | BS_NOTIFY, 0,
                           design::btnCalculate, kCalculateId);
    btnClose =
        control("BUTTON", WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, 0, design::btnClose, kCloseId);
    lbMain = list(design::lbMain, kMainListId);
    lbDetail = list(design::lbDetail, kDetailListId);
    cbLanguage = control("COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
                         design::cbLanguage, kLanguageId);
    for (std::string_view item : design::kLanguageItems) {
        const std::string text(item);
        SendMessageA(cbLanguage, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

void TForm1::Layout(int dpi) {
    const HFONT replaced = font_;
    font_ = CreateDesignFont(Scale(window::kDesignFontHeight, dpi));
    for (HWND control : {lbCapacity, edKapacitet, lbDiameter, edDiameter, btnCalculate, btnClose,
                         lbMain, lbDetail, lbDiamCapa1, lbDiamCapa2, lbLanguage, cbLanguage}) {
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
    if (replaced != nullptr) DeleteObject(replaced);

    const int labelHeight = Scale(design::kLabelHeight, dpi);
    const auto label = [&](HWND control, window::LabelPlace place) {
        PlaceLabel(control, Scale(place.left, dpi), Scale(place.top, dpi), labelHeight);
    };
    label(lbCapacity, design::lbCapacity);
    label(lbDiameter, design::lbDiameter);
    label(lbDiamCapa1, design::lbDiamCapa1);
    label(lbDiamCapa2, design::lbDiamCapa2);
    label(lbLanguage, design::lbLanguage);
    PlaceControl(edKapacitet, Scale(design::edKapacitet, dpi));
    PlaceControl(edDiameter, Scale(design::edDiameter, dpi));
    PlaceControl(btnCalculate, Scale(design::btnCalculate, dpi));
    PlaceControl(btnClose, Scale(design::btnClose, dpi));
    for (const auto& [list, bounds] : {std::pair{lbMain, design::lbMain},
                                       std::pair{lbDetail, design::lbDetail}}) {
        PlaceControl(list, Scale(bounds, dpi));
        // After the font, which sets both anew: the row height, and the tab
        // stop in quarters of the font's average character width.
        SendMessageA(list, LB_SETITEMHEIGHT, 0, Scale(design::kListItemHeight, dpi));
        INT tabStop = design::kListTabWidth;
        SendMessageA(list, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
    }
    // Closed, the drop-down is as high as its font makes it; the list it
    // opens holds both items.
    window::Bounds combo = Scale(design::cbLanguage, dpi);
    combo.height += Scale(kComboListHeight, dpi);
    PlaceControl(cbLanguage, combo);

    SetClientSize(handle_, Scale(design::kClientWidth, dpi), Scale(design::kClientHeight, dpi));
    SetProgramIcon(handle_, icon_, ICON_BIG, SM_CXICON, SM_CYICON, dpi);
    SetProgramIcon(handle_, smallIcon_, ICON_SMALL, SM_CXSMICON, SM_CYSMICON, dpi);
    InvalidateRect(handle_, nullptr, TRUE);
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

// The system's dialog keyboard takes the default frame off every button when
// the focus moves to a control that is not one; it is put back after it.
bool TForm1::TranslateDialogKey(MSG& message) {
    if (handle_ == nullptr || IsDialogMessageA(handle_, &message) == FALSE) return false;
    if (handle_ != nullptr) ShowDefaultFrame();
    return true;
}

void TForm1::ShowDefaultFrame() {
    const HWND focused = GetFocus();
    const HWND framed = focused == btnClose ? btnClose : btnCalculate;
    for (HWND button : {btnCalculate, btnClose}) {
        const LONG_PTR style = button == framed ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        if ((GetWindowLongPtrA(button, GWL_STYLE) & BS_TYPEMASK) != style) {
            SendMessageA(button, BM_SETSTYLE, static_cast<WPARAM>(style), TRUE);
        }
    }
}

LRESULT TForm1::Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) handle_ = window;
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
        case WM_DPICHANGED:
            Layout(MoveForNewDpi(window, wParam, lParam));
            return 0;
        case WM_DESTROY:
            handle_ = nullptr;
            if (endsLoop_) PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void TForm1::Command(int id, int notification) {
    // However the focus moved (a click, the keyboard, the program), the
    // control that got it says so.
    switch (id) {
        case kCalculateId:
        case kCloseId:
            if (notification == BN_SETFOCUS || notification == BN_KILLFOCUS) ShowDefaultFrame();
            break;
        case kCapacityId:
        case kDiameterId:
            if (notification == EN_SETFOCUS) ShowDefaultFrame();
            break;
        case kMainListId:
        case kDetailListId:
            if (notification == LBN_SETFOCUS) ShowDefaultFrame();
            break;
        case kLanguageId:
            if (notification == CBN_SETFOCUS) ShowDefaultFrame();
            break;
        default:
            break;
    }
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

void TForm1::AddItem(window::ListControl list, const CapacityRow& row) {
    const std::string item = RowText(row);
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
