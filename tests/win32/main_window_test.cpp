// TForm1 on Windows, in this process: the window as designed, driven with the
// messages a user's actions send (WM_SETTEXT, BM_CLICK, LB_SETCURSEL and
// CB_SETCURSEL with their notifications, the dialog keys, WM_SYSCOMMAND), its
// real window menu, its message boxes and the registry values written after
// it has closed. What the handlers decide is tested without any window in
// tests/window; here it is the Win32 side that is checked.

#include <gtest/gtest.h>

#include <windows.h>
#include <oleacc.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settings/IniMgr.h"
#include "tests/support/message_box_watch.h"
#include "tests/support/running_under_wine.h"
#include "win32/about_box.h"
#include "win32/controls.h"
#include "win32/main_form.h"
#include "window/form_design.h"
#include "window/persisted_parameters.h"
#include "windrake/version.h"

namespace {

namespace IniMgr = windrake::IniMgr;
using windrake::testing::MessageBoxWatch;
using windrake::testing::RunningUnderWine;
using windrake::testing::ShownMessageBox;
using windrake::win32::AboutBox;
using windrake::win32::TForm1;
using windrake::win32::WindowText;
using windrake::window::Control;
using windrake::window::ControlKind;

const char* const kParametersKey = "Software\\Orvel\\Windrake\\Parameters";

std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// The system's class of each kind of control.
std::string ClassOfKind(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label: return "Static";
        case ControlKind::Edit: return "Edit";
        case ControlKind::Button: return "Button";
        case ControlKind::List: return "ListBox";
        case ControlKind::Combo: return "ComboBox";
    }
    return {};
}

// Bounds within the parent's client area.
RECT BoundsOf(HWND control) {
    RECT bounds{};
    GetWindowRect(control, &bounds);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

std::vector<std::string> Items(HWND list) {
    std::vector<std::string> items;
    const auto count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const auto index = static_cast<WPARAM>(i);
        const auto length = SendMessageA(list, LB_GETTEXTLEN, index, 0);
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
        text.resize(text.size() - 1);
        items.push_back(text);
    }
    return items;
}

// A control's accessible object, as a screen reader gets it from the
// system's accessibility library.
class AccessibleObject {
public:
    explicit AccessibleObject(HWND window) {
        void* object = nullptr;
        if (SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                                 __uuidof(IAccessible), &object))) {
            object_ = static_cast<IAccessible*>(object);
        }
    }
    ~AccessibleObject() {
        if (object_ != nullptr) object_->Release();
    }
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;

    bool Found() const { return object_ != nullptr; }
    long Role() const {
        VARIANT role{};
        object_->get_accRole(Self(), &role);
        return role.vt == VT_I4 ? role.lVal : -1;
    }
    // nullopt for none (S_FALSE) or a failure.
    std::optional<std::string> Name() const { return Text(&IAccessible::get_accName); }
    std::optional<std::string> Description() const { return Text(&IAccessible::get_accDescription); }

private:
    static VARIANT Self() {
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        return self;
    }
    std::optional<std::string> Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) const {
        BSTR text = nullptr;
        if ((object_->*get)(Self(), &text) != S_OK || text == nullptr) return std::nullopt;
        const int length = static_cast<int>(SysStringLen(text));
        std::string narrow(static_cast<std::size_t>(
                               WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr)),
                           '\0');
        WideCharToMultiByte(CP_ACP, 0, text, length, narrow.data(), static_cast<int>(narrow.size()),
                            nullptr, nullptr);
        SysFreeString(text);
        return narrow;
    }

    IAccessible* object_ = nullptr;
};

struct MenuEntry {
    UINT id;
    std::string text;
    bool separator;
};

std::vector<MenuEntry> Entries(HMENU menu) {
    std::vector<MenuEntry> entries;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        char text[128] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
        entries.push_back({GetMenuItemID(menu, i), text, (info.fType & MFT_SEPARATOR) != 0});
    }
    return entries;
}

// What the About box showed, read from inside its modal loop.
struct AboutSeen {
    int shown = 0;
    bool ownerDisabled = false;
    std::string caption;
    std::string productName;
    std::string version;
    std::string okCaption;
    RECT client{};
    HWND owner = nullptr;
};
AboutSeen aboutSeen;
HWND aboutOwner = nullptr;

// Fires inside the box's modal loop: notes what is shown and presses OK.
void CALLBACK PressAboutOk(HWND, UINT, UINT_PTR timer, DWORD) {
    if (AboutBox == nullptr) return;
    KillTimer(nullptr, timer);
    ++aboutSeen.shown;
    aboutSeen.ownerDisabled = IsWindowEnabled(aboutOwner) == FALSE;
    aboutSeen.caption = WindowText(AboutBox->Handle());
    aboutSeen.productName = WindowText(AboutBox->ProductName);
    aboutSeen.version = WindowText(AboutBox->Version);
    aboutSeen.okCaption = WindowText(AboutBox->OKButton);
    aboutSeen.owner = GetWindow(AboutBox->Handle(), GW_OWNER);
    GetClientRect(AboutBox->Handle(), &aboutSeen.client);
    SendMessageA(AboutBox->OKButton, BM_CLICK, 0, 0);
}

class Win32WindowTest : public ::testing::Test {
protected:
    std::unique_ptr<TForm1> form;

    Win32WindowTest() {
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Orvel");
        IniMgr::Start();
        form = std::make_unique<TForm1>();
        aboutSeen = {};
        aboutOwner = form->Handle();
    }
    ~Win32WindowTest() override {
        form.reset();
        IniMgr::Shutdown();
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Orvel");
    }

    void Type(HWND edit, const char* text) {
        SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    }
    void Click(HWND button) { SendMessageA(button, BM_CLICK, 0, 0); }
    // As the user's choice arrives: the selection, then the notification.
    void Select(HWND control, int index, UINT setMessage, WORD notification) {
        SendMessageA(control, setMessage, static_cast<WPARAM>(index), 0);
        SendMessageA(form->Handle(), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(control), notification),
                     reinterpret_cast<LPARAM>(control));
    }
    void SelectRow(int row) { Select(form->lbMain, row, LB_SETCURSEL, LBN_SELCHANGE); }
    void ChooseLanguage(int index) { Select(form->cbLanguage, index, CB_SETCURSEL, CBN_SELCHANGE); }
    // A key as the message loop hands it to the dialog keyboard.
    bool Key(HWND target, UINT message, WPARAM key) {
        MSG msg{target, message, key, 0, 0, {}};
        return form->TranslateDialogKey(msg);
    }
    void SystemCommand(WPARAM command) {
        SetTimer(nullptr, 0, 20, &PressAboutOk);
        SendMessageA(form->Handle(), WM_SYSCOMMAND, command, 0);
    }
};

TEST_F(Win32WindowTest, WindowAsDesigned) {
    RECT client{};
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(328, client.right);
    EXPECT_EQ(262, client.bottom);
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(form->Handle(), GWL_STYLE));
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_EQ("Windrake", WindowText(form->Handle()));
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE) != nullptr, true);
    EXPECT_EQ(COLOR_BTNFACE + 1,
              static_cast<int>(GetClassLongPtrA(form->Handle(), GCLP_HBRBACKGROUND)));
    EXPECT_NE(0, GetClassLongPtrA(form->Handle(), GCLP_HICON));
    EXPECT_NE(0, GetClassLongPtrA(form->Handle(), GCLP_HICONSM));

    // Every control of the design table with a place on the form, of its
    // kind's class, at its place and size; a drop-down as high as its font
    // makes it, a label 13 high and as wide as its caption.
    int placed = 0;
    for (std::size_t i = 0; i < windrake::window::kControlCount; ++i) {
        const windrake::window::ControlDesign& design = windrake::window::kMainFormControls[i];
        const HWND control = form->Handle(windrake::window::ControlAt(i));
        SCOPED_TRACE(std::string(design.name));
        if (!design.placed) {
            EXPECT_EQ(nullptr, control);
            continue;
        }
        ++placed;
        ASSERT_NE(nullptr, control);
        EXPECT_EQ(ClassOfKind(design.kind), ClassOf(control));
        const RECT bounds = BoundsOf(control);
        EXPECT_EQ(design.bounds.left, bounds.left);
        EXPECT_EQ(design.bounds.top, bounds.top);
        switch (design.kind) {
            case ControlKind::Label:
                EXPECT_EQ(design.bounds.height, bounds.bottom - bounds.top);
                EXPECT_EQ(windrake::win32::TextWidth(control, WindowText(control)),
                          bounds.right - bounds.left);
                EXPECT_GT(bounds.right - bounds.left, 3);
                break;
            case ControlKind::Combo:
                EXPECT_EQ(design.bounds.left + design.bounds.width, bounds.right);
                break;
            case ControlKind::Edit:
            case ControlKind::Button:
            case ControlKind::List:
                EXPECT_EQ(design.bounds.left + design.bounds.width, bounds.right);
                EXPECT_EQ(design.bounds.top + design.bounds.height, bounds.bottom);
                break;
        }
    }
    EXPECT_EQ(12, placed);
    EXPECT_EQ(CBS_DROPDOWNLIST,
              GetWindowLongPtrA(form->cbLanguage, GWL_STYLE) & (CBS_DROPDOWN | CBS_DROPDOWNLIST));
    EXPECT_EQ(static_cast<LRESULT>(windrake::kLanguages.size()),
              SendMessageA(form->cbLanguage, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(BS_DEFPUSHBUTTON, GetWindowLongPtrA(form->btnCalculate, GWL_STYLE) & 0x0F);
    EXPECT_TRUE(GetWindowLongPtrA(form->lbMain, GWL_STYLE) & LBS_USETABSTOPS);
}

// MAINICON: two images, 32x32 and 16x16, 16 colours each; and the version.
TEST(Win32ProgramResources, IconAndVersion) {
    const HRSRC group = FindResourceA(nullptr, "MAINICON", MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
    ASSERT_NE(nullptr, group);
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, group)));
    ASSERT_NE(nullptr, bytes);
    const auto word = [bytes](std::size_t at) {
        return static_cast<int>(bytes[at] | bytes[at + 1] << 8);
    };
    ASSERT_EQ(2, word(4));
    for (int i = 0; i < 2; ++i) {
        const std::size_t entry = 6 + 14 * static_cast<std::size_t>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(i == 0 ? 32 : 16, bytes[entry]);      // width
        EXPECT_EQ(i == 0 ? 32 : 16, bytes[entry + 1]);  // height
        EXPECT_EQ(16, bytes[entry + 2]);                // colours
        EXPECT_EQ(4, word(entry + 6));                  // bits per pixel
    }

    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const DWORD size = GetFileVersionInfoSizeA(path, nullptr);
    ASSERT_NE(0u, size);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, info.data()));
    const auto value = [&info](const char* name) {
        char* text = nullptr;
        UINT length = 0;
        const std::string query = std::string("\\StringFileInfo\\040904E4\\") + name;
        if (!VerQueryValueA(info.data(), query.c_str(), reinterpret_cast<void**>(&text), &length)) {
            return std::string();
        }
        return std::string(text);
    };
    EXPECT_EQ("Windrake", value("ProductName"));
    EXPECT_EQ(windrake::kVersion, value("ProductVersion"));
    EXPECT_EQ(windrake::kVersion, value("FileVersion"));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    constexpr DWORD kMajorMinor = (WINDRAKE_VERSION_MAJOR << 16) | WINDRAKE_VERSION_MINOR;
    EXPECT_EQ(kMajorMinor, fixed->dwProductVersionMS);
    EXPECT_EQ(kMajorMinor, fixed->dwFileVersionMS);
}

// The capacity text selected so that typing replaces it, and no limit that
// would cut a long text.
TEST_F(Win32WindowTest, EditsAtStart) {
    EXPECT_EQ("100", WindowText(form->edKapacitet));
    EXPECT_EQ("0.40", WindowText(form->edDiameter));
    DWORD first = 1;
    DWORD last = 0;
    SendMessageA(form->edKapacitet, EM_GETSEL, reinterpret_cast<WPARAM>(&first),
                 reinterpret_cast<LPARAM>(&last));
    EXPECT_EQ(0u, first);
    EXPECT_EQ(3u, last);
    for (HWND edit : {form->edKapacitet, form->edDiameter}) {
        EXPECT_GT(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 0x7FFF);
    }
    const std::string longText(40000, '1');
    Type(form->edDiameter, longText.c_str());
    EXPECT_EQ(longText, WindowText(form->edDiameter));
    EXPECT_EQ(0, SendMessageA(form->lbMain, LB_GETCOUNT, 0, 0));
    EXPECT_EQ(0, SendMessageA(form->lbDetail, LB_GETCOUNT, 0, 0));
}

TEST_F(Win32WindowTest, CalculateAndRowSelectionFillTheLists) {
    Type(form->edKapacitet, "100");
    Type(form->edDiameter, "0.40");
    Click(form->btnCalculate);
    const auto rows = Items(form->lbMain);
    ASSERT_EQ(30u, rows.size());
    EXPECT_EQ("0.05\t6400", rows.front());
    EXPECT_EQ("0.40\t100", rows[7]);
    EXPECT_EQ("1.50\t7", rows.back());
    EXPECT_EQ(LB_ERR, SendMessageA(form->lbMain, LB_GETCURSEL, 0, 0));

    SelectRow(7);
    const auto detail = Items(form->lbDetail);
    ASSERT_EQ(11u, detail.size());
    EXPECT_EQ("0.35\t130", detail.front());
    EXPECT_EQ("0.45\t79", detail.back());

    // Setting the selection from code alone is no user's choice.
    SendMessageA(form->lbMain, LB_SETCURSEL, 0, 0);
    EXPECT_EQ(detail, Items(form->lbDetail));

    Click(form->btnCalculate);
    EXPECT_EQ(30u, Items(form->lbMain).size());
    EXPECT_TRUE(Items(form->lbDetail).empty());
}

TEST_F(Win32WindowTest, CaptionsInBothLanguages) {
    struct Case {
        int index;
        std::vector<std::string> captions;  // the five labels, then the two buttons
    };
    const Case cases[] = {
        {1, {"Indtast linekapacitet (m):", "Indtast linediameter (mm):", "Diameter,Kapacitet",
             "Diameter,Kapacitet", "Sprog:", "&Beregn", "E&xit"}},
        {0, {"Enter line capacity (m):", "Enter line diameter (mm):", "Diameter,Capacity",
             "Diameter,Capacity", "Language:", "&Calculate", "E&xit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ChooseLanguage(c.index);
        const std::vector<std::string> shown{
            WindowText(form->lbCapacity),  WindowText(form->lbDiameter),
            WindowText(form->lbDiamCapa1), WindowText(form->lbDiamCapa2),
            WindowText(form->lbLanguage),  WindowText(form->btnCalculate),
            WindowText(form->btnClose)};
        EXPECT_EQ(c.captions, shown);
        EXPECT_EQ(c.index, SendMessageA(form->cbLanguage, CB_GETCURSEL, 0, 0));
        // Each label as wide as its caption in this language too.
        for (HWND label : {form->lbCapacity, form->lbLanguage}) {
            const RECT bounds = BoundsOf(label);
            EXPECT_EQ(windrake::win32::TextWidth(label, WindowText(label)),
                      bounds.right - bounds.left);
        }
    }
}

// Windows names an edit, a list or a combo box after the static text just
// before it among the window's children (MSAA, and UI Automation after it):
// each label comes right before the control it names.
TEST_F(Win32WindowTest, EachLabelComesJustBeforeTheControlItNames) {
    int named = 0;
    for (std::size_t i = 0; i < windrake::window::kControlCount; ++i) {
        const Control control = windrake::window::ControlAt(i);
        const std::optional<Control> label = windrake::window::LabelOf(control);
        if (!label || form->Handle(control) == nullptr) continue;
        ++named;
        EXPECT_EQ(form->Handle(*label), GetWindow(form->Handle(control), GW_HWNDPREV))
            << windrake::window::ControlName(control);
    }
    EXPECT_EQ(5, named);
}

// What a screen reader reads through the system's accessibility objects, in
// each language: every control named by its label's caption (a button by its
// own, without the "&"), and the two lists, which share one heading, told
// apart by their descriptions.
//
// Wine 8's oleacc differs in two ways, and only those checks are left out
// under Wine: it answers for a list box or a combo box (and a button, whose
// name comes out right all the same) with a plain window object
// (ROLE_SYSTEM_CLIENT) that takes no name from a label but reads the
// window's own text, and its annotation service answers E_NOTIMPL, so there
// is no description to read.
TEST_F(Win32WindowTest, ScreenReaderNamesAndDescriptions) {
    struct Case {
        int language;
        std::vector<std::pair<HWND, std::string>> names;
        std::string mainDescription;
        std::string detailDescription;
    };
    const std::string english = "Diameter,Capacity";
    const std::string danish = "Diameter,Kapacitet";
    const Case cases[] = {
        {1,
         {{form->edKapacitet, "Indtast linekapacitet (m):"},
          {form->edDiameter, "Indtast linediameter (mm):"},
          {form->btnCalculate, "Beregn"},
          {form->btnClose, "Exit"},
          {form->lbMain, danish},
          {form->lbDetail, danish},
          {form->cbLanguage, "Sprog:"}},
         "hovedtabel",
         "detaljetabel"},
        {0,
         {{form->edKapacitet, "Enter line capacity (m):"},
          {form->edDiameter, "Enter line diameter (mm):"},
          {form->btnCalculate, "Calculate"},
          {form->btnClose, "Exit"},
          {form->lbMain, english},
          {form->lbDetail, english},
          {form->cbLanguage, "Language:"}},
         "main table",
         "detail table"},
    };
    int wineGaps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ChooseLanguage(c.language);
        for (const auto& [control, name] : c.names) {
            SCOPED_TRACE(ClassOf(control));
            const AccessibleObject object(control);
            ASSERT_TRUE(object.Found());
            const std::optional<std::string> read = object.Name();
            if (read != name && RunningUnderWine() && object.Role() == ROLE_SYSTEM_CLIENT) {
                ++wineGaps;
                continue;
            }
            EXPECT_EQ(name, read);
        }
        const std::pair<HWND, std::string> descriptions[] = {{form->lbMain, c.mainDescription},
                                                             {form->lbDetail, c.detailDescription}};
        for (const auto& [list, description] : descriptions) {
            const std::optional<std::string> read = AccessibleObject(list).Description();
            if (!read && RunningUnderWine()) {
                ++wineGaps;
                continue;
            }
            EXPECT_EQ(description, read);
        }
    }
    // Under Wine exactly those: the two lists and the combo box by name,
    // the two lists by description, in both languages.
    EXPECT_EQ(RunningUnderWine() ? 10 : 0, wineGaps);
}

// What a screen reader hears once Enter in an edit has filled the tables:
// a live region of the window raised with the rows in the window's language,
// the same words again at the next Calculate, and the focus left in the edit.
std::vector<std::pair<HWND, std::string>> liveRegionChanges;

void CALLBACK NoteLiveRegion(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT && child == CHILDID_SELF) liveRegionChanges.emplace_back(window, WindowText(window));
}

TEST_F(Win32WindowTest, CalculateIsAnnounced) {
    constexpr DWORD kLiveRegionChanged = 0x8019;  // EVENT_OBJECT_LIVEREGIONCHANGED
    const HWINEVENTHOOK hook = SetWinEventHook(kLiveRegionChanged, kLiveRegionChanged, nullptr, &NoteLiveRegion,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(nullptr, hook);
    ShowWindow(form->Handle(), SW_SHOWNORMAL);
    SetForegroundWindow(form->Handle());
    const std::pair<int, std::string> cases[] = {{0, "30 rows"}, {1, "30 r\xE6kker"}};
    for (const auto& [language, heard] : cases) {
        SCOPED_TRACE(language);
        ChooseLanguage(language);
        SetFocus(form->edDiameter);
        liveRegionChanges.clear();
        for (int calculation = 0; calculation < 2; ++calculation) {
            EXPECT_TRUE(Key(form->edDiameter, WM_KEYDOWN, VK_RETURN));
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        }
        ASSERT_EQ(2u, liveRegionChanges.size());
        for (const auto& [region, text] : liveRegionChanges) {
            EXPECT_EQ(form->Handle(), GetParent(region));
            EXPECT_EQ(heard, text);
            RECT bounds{};
            GetClientRect(region, &bounds);
            EXPECT_TRUE(IsRectEmpty(&bounds));  // nothing on the screen
        }
        EXPECT_EQ(form->edDiameter, GetFocus());
    }
    UnhookWinEvent(hook);
}

TEST_F(Win32WindowTest, MessageBoxes) {
    struct Case {
        const char* capacity;
        const char* diameter;
        int language;
        ShownMessageBox box;
    };
    const Case cases[] = {
        {"100", "0,40", 0, {"Windrake", "Error in the diameter or capacity value!"}},
        {"", "0.40", 1, {"Windrake", "Fejl i diameter eller kapacitet!"}},
        // The default error report: the program's title (its file name, the
        // first letter as it is), the "." rule.
        {"1e18", "0.40", 0, {"win32_window_tests", "Invalid floating point operation."}},
        {"100", "1e400", 1, {"win32_window_tests", "Floating point overflow."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.capacity) + " " + c.diameter);
        ChooseLanguage(c.language);
        Type(form->edKapacitet, c.capacity);
        Type(form->edDiameter, c.diameter);
        std::vector<ShownMessageBox> shown;
        {
            MessageBoxWatch watch;
            Click(form->btnCalculate);
            shown = watch.Answered();
        }
        ASSERT_EQ(1u, shown.size());
        EXPECT_EQ(c.box.caption, shown[0].caption);
        EXPECT_EQ(c.box.text, shown[0].text);
        EXPECT_TRUE(Items(form->lbMain).empty());
        EXPECT_TRUE(IsWindow(form->Handle()));
    }
}

// Close, a separator and "&About Windrake..." (100) after the standard
// entries; Wine adds its own separator and "About Wine" after them.
TEST_F(Win32WindowTest, WindowMenuEndsWithTheAboutCommand) {
    for (int language : {0, 1}) {
        ChooseLanguage(language);
        const std::vector<MenuEntry> entries = Entries(GetSystemMenu(form->Handle(), FALSE));
        const std::size_t extra = RunningUnderWine() ? 2 : 0;
        ASSERT_EQ(9u + extra, entries.size());
        EXPECT_EQ(static_cast<UINT>(SC_CLOSE), entries[6].id);
        EXPECT_EQ(0u, entries[6].text.find("&Close"));
        EXPECT_TRUE(entries[7].separator);
        EXPECT_FALSE(entries[8].separator);
        EXPECT_EQ(100u, entries[8].id);
        EXPECT_EQ("&About Windrake...", entries[8].text);
        EXPECT_EQ(MF_ENABLED, GetMenuState(GetSystemMenu(form->Handle(), FALSE), 100,
                                           MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
        if (extra != 0) {
            EXPECT_TRUE(entries[9].separator);
        }
    }
}

TEST_F(Win32WindowTest, SystemCommands) {
    SystemCommand(100);
    EXPECT_EQ(1, aboutSeen.shown);
    EXPECT_TRUE(aboutSeen.ownerDisabled);
    EXPECT_EQ(form->Handle(), aboutSeen.owner);
    EXPECT_EQ("About", aboutSeen.caption);
    EXPECT_EQ("Windrake", aboutSeen.productName);
    EXPECT_EQ(std::string("Version ") + windrake::kVersion, aboutSeen.version);
    EXPECT_EQ("OK", aboutSeen.okCaption);
    EXPECT_EQ(windrake::window::kAboutBoxDesign.form.bounds.width, aboutSeen.client.right);
    EXPECT_EQ(windrake::window::kAboutBoxDesign.form.bounds.height, aboutSeen.client.bottom);
    EXPECT_TRUE(IsWindowEnabled(form->Handle()));
    EXPECT_EQ(nullptr, AboutBox);

    // Only the low 16 bits name the command.
    SystemCommand(0x10064);
    EXPECT_EQ(2, aboutSeen.shown);

    // Other commands go to the system: minimize, then restore.
    ShowWindow(form->Handle(), SW_SHOWNORMAL);
    SendMessageA(form->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(form->Handle()));
    SendMessageA(form->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(form->Handle()));
    EXPECT_EQ(2, aboutSeen.shown);
    KillTimer(nullptr, 0);
}

// The dialog keyboard: Tab moves on in tab order, Enter in an edit or a list
// presses Calculate, Alt and the underlined letter press that button, in the
// current language.
TEST_F(Win32WindowTest, DialogKeys) {
    ShowWindow(form->Handle(), SW_SHOWNORMAL);
    SetForegroundWindow(form->Handle());
    SetFocus(form->edKapacitet);
    ASSERT_EQ(form->edKapacitet, GetFocus());
    const HWND tabOrder[] = {form->edDiameter, form->btnCalculate, form->btnClose,
                             form->lbMain,     form->lbDetail,     form->cbLanguage,
                             form->edKapacitet};
    for (HWND next : tabOrder) {
        EXPECT_TRUE(Key(GetFocus(), WM_KEYDOWN, VK_TAB));
        EXPECT_EQ(next, GetFocus()) << ClassOf(GetFocus());
    }

    EXPECT_TRUE(Key(form->edDiameter, WM_KEYDOWN, VK_RETURN));
    EXPECT_EQ(30u, Items(form->lbMain).size());
    SelectRow(3);
    SetFocus(form->lbMain);
    EXPECT_TRUE(Key(form->lbMain, WM_KEYDOWN, VK_RETURN));
    EXPECT_TRUE(Items(form->lbDetail).empty());

    SelectRow(3);
    EXPECT_TRUE(Key(form->lbMain, WM_SYSCHAR, 'c'));
    EXPECT_TRUE(Items(form->lbDetail).empty());
    ChooseLanguage(1);
    SelectRow(3);
    EXPECT_TRUE(Key(form->lbMain, WM_SYSCHAR, 'b'));
    EXPECT_TRUE(Items(form->lbDetail).empty());
    EXPECT_NE(nullptr, form->Handle());
}

// The default frame follows the focus as in a dialog: on a focused push
// button while it has the focus, on Calculate whenever the focus is anywhere
// else, whichever way the focus moved.
TEST_F(Win32WindowTest, DefaultFrameFollowsTheFocus) {
    ShowWindow(form->Handle(), SW_SHOWNORMAL);
    SetForegroundWindow(form->Handle());
    SetFocus(form->edKapacitet);
    const auto framed = [this] {
        std::vector<HWND> buttons;
        for (HWND button : {form->btnCalculate, form->btnClose}) {
            if ((GetWindowLongPtrA(button, GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON) {
                buttons.push_back(button);
            }
        }
        return buttons;
    };
    EXPECT_EQ(std::vector<HWND>{form->btnCalculate}, framed());
    struct Step {
        HWND focus;
        HWND framed;
    };
    const Step byTab[] = {
        {form->edDiameter, form->btnCalculate}, {form->btnCalculate, form->btnCalculate},
        {form->btnClose, form->btnClose},       {form->lbMain, form->btnCalculate},
        {form->lbDetail, form->btnCalculate},   {form->cbLanguage, form->btnCalculate},
        {form->edKapacitet, form->btnCalculate},
    };
    for (const Step& step : byTab) {
        ASSERT_TRUE(Key(GetFocus(), WM_KEYDOWN, VK_TAB));
        ASSERT_EQ(step.focus, GetFocus()) << ClassOf(GetFocus());
        EXPECT_EQ(std::vector<HWND>{step.framed}, framed()) << ClassOf(step.focus);
    }
    // Moved without the dialog keyboard, as a click moves it.
    const Step bySetFocus[] = {
        {form->btnClose, form->btnClose},
        {form->edDiameter, form->btnCalculate},
        {form->btnClose, form->btnClose},
        {form->btnCalculate, form->btnCalculate},
        {form->lbMain, form->btnCalculate},
    };
    for (const Step& step : bySetFocus) {
        SetFocus(step.focus);
        ASSERT_EQ(step.focus, GetFocus()) << ClassOf(step.focus);
        EXPECT_EQ(std::vector<HWND>{step.framed}, framed()) << ClassOf(step.focus);
    }
    // The frame is only shown where the focus is: Enter on an edit still
    // calculates after the focus has been on Exit.
    SetFocus(form->edKapacitet);
    EXPECT_TRUE(Key(form->edKapacitet, WM_KEYDOWN, VK_RETURN));
    EXPECT_EQ(30u, Items(form->lbMain).size());
    EXPECT_NE(nullptr, form->Handle());
}

// Every way of closing reaches the close query: Escape and Alt+X press Exit,
// Close on the window menu and the title bar's button (or Alt+F4) arrive as
// SC_CLOSE and WM_CLOSE.
TEST_F(Win32WindowTest, RoutesThatClose) {
    struct Route {
        const char* name;
        UINT message;
        WPARAM key;
        bool dialogKey;
    };
    const Route routes[] = {
        {"Escape", WM_KEYDOWN, VK_ESCAPE, true},
        {"Alt+X", WM_SYSCHAR, 'x', true},
        {"Close on the window menu", WM_SYSCOMMAND, SC_CLOSE, false},
        {"title bar or Alt+F4", WM_CLOSE, 0, false},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        form = std::make_unique<TForm1>();
        ShowWindow(form->Handle(), SW_SHOWNORMAL);
        SetFocus(form->edKapacitet);
        // Chosen without the change event: only the close query stores it.
        SendMessageA(form->cbLanguage, CB_SETCURSEL, 1, 0);
        windrake::window::ParamLanguage = 0;
        if (route.dialogKey) {
            EXPECT_TRUE(Key(form->edKapacitet, route.message, route.key));
        } else {
            SendMessageA(form->Handle(), route.message, route.key, 0);
        }
        EXPECT_EQ(nullptr, form->Handle());
        EXPECT_EQ(1, windrake::window::ParamLanguage);
    }
}

TEST_F(Win32WindowTest, CloseWritesTheRegistryValuesAtTheEnd) {
    ChooseLanguage(1);
    Type(form->edKapacitet, "250");
    Type(form->edDiameter, "1e400");
    {
        // The overflow is reported and the window stays open.
        MessageBoxWatch watch;
        Click(form->btnClose);
        ASSERT_EQ(1u, watch.Answered().size());
        EXPECT_EQ("Floating point overflow.", watch.Answered()[0].text);
    }
    ASSERT_NE(nullptr, form->Handle());
    Type(form->edDiameter, "0.3");
    Click(form->btnClose);
    EXPECT_EQ(nullptr, form->Handle());
    HKEY key = nullptr;
    EXPECT_NE(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, kParametersKey, 0, KEY_READ, &key))
        << "nothing is written before the settings unit shuts down";
    form.reset();
    IniMgr::Shutdown();
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, kParametersKey, 0, KEY_READ, &key));
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueExA(key, "Language", nullptr, &type,
                                              reinterpret_cast<BYTE*>(&value), &size));
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), type);
    EXPECT_EQ(1u, value);
    size = sizeof value;
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueExA(key, "Capacity", nullptr, &type,
                                              reinterpret_cast<BYTE*>(&value), &size));
    EXPECT_EQ(250u, value);
    char text[64] = {};
    size = sizeof text;
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueExA(key, "Diameter", nullptr, &type,
                                              reinterpret_cast<BYTE*>(text), &size));
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);
    EXPECT_STREQ(" 3.00000000000000E-0001", text);
    RegCloseKey(key);
}

}  // namespace
