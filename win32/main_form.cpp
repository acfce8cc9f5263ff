#include "win32/main_form.h"

#include <cstddef>
#include <optional>
#include <string>

#include "win32/about_box.h"
#include "win32/controls.h"
#include "win32/dpi.h"
#include "win32/error_reports.h"
#include "window/form_design.h"

namespace windrake::win32 {

TForm1* Form1 = nullptr;

namespace {

using window::Control;
using window::ControlKind;
using window::Design;
using window::kMainForm;

constexpr char kClassName[] = "TForm1";
// A single fixed border with the window menu and a minimize button, no
// maximize button. The window is a control parent, so that the dialog
// keyboard moves through its controls.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExtendedStyle = WS_EX_CONTROLPARENT;
// Below IDOK and IDCANCEL nothing but the two buttons: every other control is
// numbered from here by its place in the table.
constexpr int kFirstControlId = 100;

// Enter and Escape arrive from the dialog keyboard as IDOK and IDCANCEL: the
// default and the cancel button carry those numbers.
int ControlId(Control control) {
    switch (Design(control).role) {
        case window::ControlRole::Default: return IDOK;
        case window::ControlRole::Cancel: return IDCANCEL;
        case window::ControlRole::None: break;
    }
    return kFirstControlId + static_cast<int>(control);
}

std::optional<Control> ControlOfId(int id) {
    for (std::size_t i = 0; i < window::kControlCount; ++i) {
        if (ControlId(window::ControlAt(i)) == id) return window::ControlAt(i);
    }
    return std::nullopt;
}

// The notifications of a control of each kind: that it got the focus (then
// the default frame may move), and the user's event that the behaviour
// handles.
struct Notifications {
    int focus;
    int event;
};
constexpr int kNoNotification = -1;

Notifications NotificationsOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit: return {EN_SETFOCUS, kNoNotification};
        case ControlKind::Button: return {BN_SETFOCUS, BN_CLICKED};
        case ControlKind::List: return {LBN_SETFOCUS, LBN_SELCHANGE};
        case ControlKind::Combo: return {CBN_SETFOCUS, CBN_SELCHANGE};
        case ControlKind::Label: break;
    }
    return {kNoNotification, kNoNotification};
}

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

TForm1::TForm1(Languages languages)
    : MainFormBehaviour(static_cast<FormControls&>(*this), languages) {
    RegisterWindowClass({.name = kClassName, .programIcon = true});
    // Placed for the system's DPI; sized and laid out for the window's own
    // once it has one.
    const int dpi = SystemDpi();
    const std::string caption(kMainForm.caption);
    const window::Bounds bounds = Scale(kMainForm.bounds, dpi);
    CreateWindowExA(kExtendedStyle, kClassName, caption.c_str(), kStyle, bounds.left, bounds.top,
                    bounds.width, bounds.height, nullptr, nullptr, GetModuleHandleA(nullptr),
                    static_cast<MessageReceiver*>(this));
    BuildControls();
    announcer_.Create(handle_);
    Layout(WindowDpi(handle_));
    RunHandler(handle_, [this] { FormCreate(); });
    // The first control in tab order has the focus when the window first
    // becomes active, an edit's text selected so that typing replaces it.
    focus_ = Slot(window::kTabOrder.front());
    SendMessageA(focus_, EM_SETSEL, 0, -1);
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

// The dialog keyboard follows the creation order, so the controls are
// created in tab order; each label just before the control it names, which
// is how Windows finds a control's name for a screen reader. The rest
// (labels that name nothing) come last. At their design places: Layout then
// scales them to the window's DPI.
void TForm1::BuildControls() {
    for (const Control control : window::kTabOrder) {
        if (const std::optional<Control> label = window::LabelOf(control)) BuildControl(*label);
        BuildControl(control);
    }
    for (std::size_t i = 0; i < window::kControlCount; ++i) {
        if (window::kMainFormControls[i].placed && controls_[i] == nullptr) BuildControl(window::ControlAt(i));
    }
}

void TForm1::BuildControl(Control control) {
    const window::ControlDesign& design = Design(control);
    HWND& made = controls_[static_cast<std::size_t>(control)];
    const auto standard = [&](const char* className, DWORD style, DWORD extendedStyle) {
        made = CreateControl(handle_, className, WS_TABSTOP | style, extendedStyle, design.bounds,
                             ControlId(control), nullptr);
    };
    switch (design.kind) {
        case ControlKind::Label:
            made = CreateLabel(handle_, nullptr);
            break;
        case ControlKind::Edit:
            standard("EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
            // No limit below the system's own: a long text is kept whole.
            SendMessageA(made, EM_SETLIMITTEXT, 0, 0);
            win32::SetText(made, design.text);
            break;
        case ControlKind::Button:
            // The buttons tell when they get the focus, for the default frame.
            standard("BUTTON",
                     BS_NOTIFY | (design.role == window::ControlRole::Default ? BS_DEFPUSHBUTTON
                                                                               : BS_PUSHBUTTON),
                     0);
            break;
        case ControlKind::List:
            standard("LISTBOX", WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT,
                     WS_EX_CLIENTEDGE);
            break;
        case ControlKind::Combo:
            standard("COMBOBOX", WS_VSCROLL | CBS_DROPDOWNLIST, 0);
            break;
    }
}

void TForm1::Layout(int dpi) {
    const HFONT replaced = font_;
    font_ = CreateDesignFont(Scale(window::kDesignFontHeight, dpi));
    for (HWND control : controls_) {
        if (control != nullptr) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
    if (replaced != nullptr) DeleteObject(replaced);

    for (std::size_t i = 0; i < window::kControlCount; ++i) {
        const window::ControlDesign& design = window::kMainFormControls[i];
        HWND control = controls_[i];
        if (control == nullptr) continue;
        window::Bounds bounds = Scale(design.bounds, dpi);
        switch (design.kind) {
            case ControlKind::Label:
                PlaceLabel(control, bounds.left, bounds.top, Scale(design.bounds.height, dpi));
                break;
            case ControlKind::List: {
                PlaceControl(control, bounds);
                // After the font, which sets both anew: the row height, and
                // the tab stop in quarters of the font's average character
                // width.
                SendMessageA(control, LB_SETITEMHEIGHT, 0, Scale(design.itemHeight, dpi));
                INT tabStop = design.tabWidth;
                SendMessageA(control, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
                break;
            }
            case ControlKind::Combo: {
                // Closed, the drop-down is as high as its font makes it; the
                // list it opens holds every item within its frame.
                const auto items = static_cast<int>(SendMessageA(control, CB_GETCOUNT, 0, 0));
                bounds.height += Scale(items * design.itemHeight + 2 * design.frame, dpi);
                PlaceControl(control, bounds);
                break;
            }
            case ControlKind::Edit:
            case ControlKind::Button: PlaceControl(control, bounds); break;
        }
    }

    SetClientSize(handle_, Scale(kMainForm.bounds.width, dpi), Scale(kMainForm.bounds.height, dpi));
    SetProgramIcon(handle_, icon_, ICON_BIG, SM_CXICON, SM_CYICON, dpi);
    SetProgramIcon(handle_, smallIcon_, ICON_SMALL, SM_CXSMICON, SM_CYSMICON, dpi);
    InvalidateRect(handle_, nullptr, TRUE);
}

LRESULT TForm1::HandleSystemCommand(WPARAM command, LPARAM position) {
    window::CommandRoute route = window::CommandRoute::Handled;
    RunHandler(handle_, [&] { route = RouteSystemCommand(command); });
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
    const HWND defaultButton = Slot(window::kDefaultButton);
    bool onButton = false;
    for (std::size_t i = 0; i < window::kControlCount; ++i) {
        if (window::kMainFormControls[i].kind == ControlKind::Button && controls_[i] == focused) onButton = true;
    }
    const HWND framed = onButton ? focused : defaultButton;
    for (std::size_t i = 0; i < window::kControlCount; ++i) {
        HWND button = controls_[i];
        if (window::kMainFormControls[i].kind != ControlKind::Button || button == nullptr) continue;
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
            return MAKELRESULT(ControlId(window::kDefaultButton), DC_HASDEFID);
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
            // The controls still exist here, their parent's destruction
            // comes first.
            descriptions_.ClearAll();
            announcer_.Clear();
            handle_ = nullptr;
            if (endsLoop_) PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void TForm1::Command(int id, int notification) {
    const std::optional<Control> control = ControlOfId(id);
    if (!control) return;
    const ControlKind kind = Design(*control).kind;
    const Notifications notifications = NotificationsOf(kind);
    // However the focus moved (a click, the keyboard, the program), the
    // control that got it says so; a button also when it loses it.
    if (notification == notifications.focus ||
        (kind == ControlKind::Button && notification == BN_KILLFOCUS)) {
        ShowDefaultFrame();
    }
    // The user's event: a click, or a selection with the mouse or the keys.
    if (notification == notifications.event) {
        RunHandler(handle_, [this, control] { ControlEvent(*control); });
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

std::string TForm1::Text(Control control) const {
    const HWND handle = Slot(control);
    return handle != nullptr ? WindowText(handle) : std::string();
}

void TForm1::SetText(Control control, std::string_view text) {
    const HWND handle = Slot(control);
    if (handle == nullptr) return;
    if (Design(control).kind == ControlKind::Label) {
        SetLabelCaption(handle, text);
    } else {
        win32::SetText(handle, text);
    }
}

void TForm1::SetDescription(Control control, std::string_view text) {
    descriptions_.Set(Slot(control), text);
}

void TForm1::Announce(std::string_view text) { announcer_.Announce(text); }

void TForm1::ClearItems(Control list) {
    SendMessageA(Slot(list), LB_RESETCONTENT, 0, 0);
}

void TForm1::AddItem(Control list, const CapacityRow& row) {
    const std::string item = RowText(row);
    SendMessageA(Slot(list), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

int TForm1::SelectedIndex(Control list) const {
    return static_cast<int>(SendMessageA(Slot(list), LB_GETCURSEL, 0, 0));
}

// The list the drop-down opens holds every item: the window is laid out
// again for their number.
void TForm1::SetItems(Control dropDown, const std::vector<window::DropDownItem>& items) {
    const HWND handle = Slot(dropDown);
    if (handle == nullptr) return;
    SendMessageA(handle, CB_RESETCONTENT, 0, 0);
    for (const window::DropDownItem& item : items) {
        SendMessageA(handle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.text.c_str()));
    }
    Layout(WindowDpi(handle_));
}

int TForm1::ItemIndex(Control dropDown) const {
    const HWND handle = Slot(dropDown);
    return handle != nullptr ? static_cast<int>(SendMessageA(handle, CB_GETCURSEL, 0, 0)) : -1;
}

// An index outside the items selects none.
void TForm1::SetItemIndex(Control dropDown, int index) {
    const HWND handle = Slot(dropDown);
    const auto count = static_cast<int>(SendMessageA(handle, CB_GETCOUNT, 0, 0));
    SendMessageA(handle, CB_SETCURSEL, index >= 0 && index < count ? index : -1, 0);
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
