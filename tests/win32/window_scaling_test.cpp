// The Windows window at the DPI it runs at: every control at its designed
// place and size times DPI/96, its text in a font of that scale and nothing
// cut off; and the application manifest that makes the system hand the
// program its real DPI and the visual-style controls. This program carries
// windrake.exe's resources and runs twice: in the test prefix at 96 DPI, and
// in a prefix of its own at 144 DPI (high_dpi_run.sh), where
// WINDRAKE_TEST_DPI=144 makes sure it really got that DPI.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "languages/language_table.h"
#include "settings/IniMgr.h"
#include "win32/about_box.h"
#include "win32/controls.h"
#include "win32/main_form.h"
#include "window/form_design.h"

namespace {

namespace IniMgr = windrake::IniMgr;
using windrake::win32::AboutBox;
using windrake::win32::TextWidth;
using windrake::win32::TForm1;
using windrake::win32::WindowText;
using windrake::window::ControlKind;

int ExpectedDpi() {
    const char* asked = std::getenv("WINDRAKE_TEST_DPI");
    return asked != nullptr ? std::atoi(asked) : 96;
}

// Bounds within the parent's client area, as left, top, width, height.
struct Box {
    int left;
    int top;
    int width;
    int height;
};

Box DesignedBox(const windrake::window::Bounds& bounds) {
    return {bounds.left, bounds.top, bounds.width, bounds.height};
}

Box BoxOf(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

TEXTMETRICA FontMetrics(HWND control) {
    HDC dc = GetDC(control);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return metrics;
}

LONG FontHeight(HWND control) {
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    return font.lfHeight;
}

// A caption as drawn: "&" marks the accelerator and takes no room.
std::string Drawn(std::string caption) {
    std::erase(caption, '&');
    return caption;
}

SIZE IconSize(HICON icon) {
    ICONINFO info{};
    if (icon == nullptr || !GetIconInfo(icon, &info)) return {0, 0};
    BITMAP bitmap{};
    GetObjectA(info.hbmMask, sizeof bitmap, &bitmap);
    DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    return {bitmap.bmWidth, info.hbmColor != nullptr ? bitmap.bmHeight : bitmap.bmHeight / 2};
}

class ScaledWindowTest : public ::testing::Test {
protected:
    int dpi = ExpectedDpi();
    std::unique_ptr<TForm1> form;

    ScaledWindowTest() {
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Orvel");
        IniMgr::Start();
        form = std::make_unique<TForm1>();
    }
    ~ScaledWindowTest() override {
        form.reset();
        IniMgr::Shutdown();
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Orvel");
    }

    // A designed place or length at this DPI, to the nearest pixel; a
    // control's size to within a pixel, as both its edges are rounded.
    void ExpectScaled(int designed, int actual, const char* what, double within = 0.5) const {
        EXPECT_NEAR(designed * dpi / 96.0, actual, within) << what << " designed " << designed;
    }
    void ExpectScaled(Box designed, Box actual) const {
        ExpectScaled(designed.left, actual.left, "left");
        ExpectScaled(designed.top, actual.top, "top");
        ExpectScaled(designed.width, actual.width, "width", 1.0);
        ExpectScaled(designed.height, actual.height, "height", 1.0);
    }
    void ChooseLanguage(int index) {
        SendMessageA(form->cbLanguage, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageA(form->Handle(), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(form->cbLanguage), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(form->cbLanguage));
    }

    void ExpectIcons() const {
        const auto icon = [this](WPARAM which) {
            return reinterpret_cast<HICON>(SendMessageA(form->Handle(), WM_GETICON, which, 0));
        };
        ExpectScaled(32, IconSize(icon(ICON_BIG)).cx, "icon");
        ExpectScaled(16, IconSize(icon(ICON_SMALL)).cx, "small icon");
    }

    // Every control at its place and size for the DPI, with room for its
    // text, in every language.
    void ExpectLayout() {
        RECT client{};
        GetClientRect(form->Handle(), &client);
        ExpectScaled(328, client.right, "client width");
        ExpectScaled(262, client.bottom, "client height");
        // 8 points at any DPI.
        ExpectScaled(-11, FontHeight(form->edKapacitet), "font height");

        for (int language = 0; language < static_cast<int>(windrake::kLanguages.size()); ++language) {
            SCOPED_TRACE(windrake::kLanguages[static_cast<std::size_t>(language)].item);
            ChooseLanguage(language);
            std::vector<std::pair<std::string, Box>> placed;
            for (std::size_t i = 0; i < windrake::window::kControlCount; ++i) {
                const windrake::window::ControlDesign& design = windrake::window::kMainFormControls[i];
                if (!design.placed) continue;
                const HWND control = form->Handle(windrake::window::ControlAt(i));
                SCOPED_TRACE(std::string(design.name));
                const Box designed{design.bounds.left, design.bounds.top, design.bounds.width,
                                   design.bounds.height};
                const Box box = BoxOf(control);
                placed.emplace_back(design.name, box);
                switch (design.kind) {
                    case ControlKind::Label:
                        // At its place, as high as designed, as wide as its caption.
                        ExpectScaled(design.bounds.left, box.left, "left");
                        ExpectScaled(design.bounds.top, box.top, "top");
                        ExpectScaled(design.bounds.height, box.height, "height");
                        EXPECT_GE(box.width, TextWidth(control, WindowText(control)));
                        EXPECT_GE(box.height, FontMetrics(control).tmHeight);
                        continue;
                    case ControlKind::Combo:
                        // Closed, a drop-down is as high as its font makes it.
                        ExpectScaled({designed.left, designed.top, designed.width, 0},
                                     {box.left, box.top, box.width, 0});
                        break;
                    case ControlKind::Button: {
                        ExpectScaled(designed, box);
                        const std::string caption = Drawn(WindowText(control));
                        EXPECT_LT(TextWidth(control, caption), box.width - 4) << caption;
                        break;
                    }
                    case ControlKind::Edit:
                    case ControlKind::List: ExpectScaled(designed, box); break;
                }
                // Room for a line of its text, and for its rows.
                RECT inside{};
                GetClientRect(control, &inside);
                EXPECT_GE(inside.bottom, FontMetrics(control).tmHeight);
                if (design.kind == ControlKind::List || design.kind == ControlKind::Combo) {
                    const bool combo = design.kind == ControlKind::Combo;
                    const auto itemHeight =
                        SendMessageA(control, combo ? CB_GETITEMHEIGHT : LB_GETITEMHEIGHT, 0, 0);
                    if (!combo) ExpectScaled(design.itemHeight, static_cast<int>(itemHeight), "item height");
                    EXPECT_GE(itemHeight, FontMetrics(control).tmHeight);
                }
            }
            // Inside the client area, and no two overlap.
            for (std::size_t i = 0; i < placed.size(); ++i) {
                const auto& [name, a] = placed[i];
                SCOPED_TRACE(name);
                EXPECT_GE(a.left, 0);
                EXPECT_GE(a.top, 0);
                EXPECT_LE(a.left + a.width, client.right);
                EXPECT_LE(a.top + a.height, client.bottom);
                for (std::size_t j = i + 1; j < placed.size(); ++j) {
                    const Box& b = placed[j].second;
                    const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                                       a.top + a.height <= b.top || b.top + b.height <= a.top;
                    EXPECT_TRUE(apart) << placed[j].first;
                }
            }
        }
    }
};

TEST_F(ScaledWindowTest, RunsAtTheScreensDpi) {
    EXPECT_EQ(dpi, static_cast<int>(GetDpiForWindow(form->Handle())));
}

TEST_F(ScaledWindowTest, EveryControlScaledAndNothingCut) {
    ExpectLayout();
}

// Moved to a monitor of another DPI, the window lays itself out for it, and
// back again.
TEST_F(ScaledWindowTest, LaidOutAgainWhenTheDpiChanges) {
    const int first = dpi;
    for (const int next : {first == 96 ? 144 : 96, 192, first}) {
        SCOPED_TRACE(next);
        RECT frame{};
        GetWindowRect(form->Handle(), &frame);
        SendMessageA(form->Handle(), WM_DPICHANGED, MAKEWPARAM(next, next),
                     reinterpret_cast<LPARAM>(&frame));
        dpi = next;
        ExpectLayout();
        ExpectIcons();
        RECT moved{};
        GetWindowRect(form->Handle(), &moved);
        EXPECT_EQ(frame.left, moved.left);
        EXPECT_EQ(frame.top, moved.top);
    }
}

// Where the capacities of a list's rows start: the first drawn column past
// the diameter's text, the list drawn into a bitmap of its own.
int CapacityColumn(HWND list) {
    RECT client{};
    GetClientRect(list, &client);
    const auto rowHeight = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    HDC screen = GetDC(list);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SendMessageA(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    const int diameterEnd = TextWidth(list, "0.05");
    int column = -1;
    for (int x = diameterEnd + 1; x < client.right && column < 0; ++x) {
        for (int y = 0; y < rowHeight; ++y) {
            if (GetPixel(dc, x, y) != RGB(255, 255, 255)) {
                column = x;
                break;
            }
        }
    }
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(list, screen);
    return column;
}

// The same row in a list made afresh with the list's font, its tab stop set
// after the font, as the system lays it out.
int FreshCapacityColumn(HWND like) {
    RECT bounds{};
    GetClientRect(like, &bounds);
    HWND fresh = CreateWindowExA(0, "LISTBOX", "", WS_POPUP | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT,
                                 0, 0, bounds.right, bounds.bottom, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    SendMessageA(fresh, WM_SETFONT, SendMessageA(like, WM_GETFONT, 0, 0), FALSE);
    SendMessageA(fresh, LB_SETITEMHEIGHT, 0, SendMessageA(like, LB_GETITEMHEIGHT, 0, 0));
    INT tabStop = 30;
    SendMessageA(fresh, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
    SendMessageA(fresh, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("0.05\t6400"));
    const int column = CapacityColumn(fresh);
    DestroyWindow(fresh);
    return column;
}

// The column of capacities (a tab stop of 30 dialog units, a quarter of the
// font's average character width each) moves with the font when the DPI
// changes.
TEST_F(ScaledWindowTest, TabStopFollowsTheDpi) {
    SendMessageA(form->btnCalculate, BM_CLICK, 0, 0);
    const int before = CapacityColumn(form->lbMain);
    ASSERT_GT(before, 0);
    EXPECT_EQ(FreshCapacityColumn(form->lbMain), before);
    RECT frame{};
    GetWindowRect(form->Handle(), &frame);
    SendMessageA(form->Handle(), WM_DPICHANGED, MAKEWPARAM(2 * dpi, 2 * dpi),
                 reinterpret_cast<LPARAM>(&frame));
    const int after = CapacityColumn(form->lbMain);
    EXPECT_EQ(FreshCapacityColumn(form->lbMain), after) << "at " << 2 * dpi << " DPI";
    EXPECT_GT(after, before * 3 / 2);
}

TEST_F(ScaledWindowTest, IconsAtTheDpisSize) {
    ExpectIcons();
}

// What the About box showed, read from inside its modal loop.
struct AboutSeen {
    RECT client{};
    Box panel{};
    Box okButton{};
    Box productName{};
    SIZE icon{};
    LONG fontHeight = 0;
    int productNameText = 0;
};
AboutSeen aboutSeen;

void CALLBACK MeasureAboutBox(HWND, UINT, UINT_PTR timer, DWORD) {
    if (AboutBox == nullptr) return;
    KillTimer(nullptr, timer);
    GetClientRect(AboutBox->Handle(), &aboutSeen.client);
    aboutSeen.panel = BoxOf(AboutBox->Panel1);
    aboutSeen.okButton = BoxOf(AboutBox->OKButton);
    aboutSeen.productName = BoxOf(AboutBox->ProductName);
    aboutSeen.productNameText = TextWidth(AboutBox->ProductName, WindowText(AboutBox->ProductName));
    aboutSeen.icon =
        IconSize(reinterpret_cast<HICON>(SendMessageA(AboutBox->ProgramIcon, STM_GETICON, 0, 0)));
    aboutSeen.fontHeight = FontHeight(AboutBox->Version);
    SendMessageA(AboutBox->OKButton, BM_CLICK, 0, 0);
}

TEST_F(ScaledWindowTest, AboutBoxScaled) {
    aboutSeen = {};
    SetTimer(nullptr, 0, 20, &MeasureAboutBox);
    SendMessageA(form->Handle(), WM_SYSCOMMAND, 100, 0);
    const auto& design = windrake::window::kAboutBoxDesign;
    ExpectScaled(design.form.bounds.width, aboutSeen.client.right, "client width");
    ExpectScaled(design.form.bounds.height, aboutSeen.client.bottom, "client height");
    ExpectScaled(DesignedBox(design.Panel1), aboutSeen.panel);
    ExpectScaled(DesignedBox(design.OKButton), aboutSeen.okButton);
    ExpectScaled(design.ProductName.left, aboutSeen.productName.left, "product name left");
    ExpectScaled(design.ProductName.height, aboutSeen.productName.height, "product name height");
    EXPECT_GE(aboutSeen.productName.width, aboutSeen.productNameText);
    ExpectScaled(design.ProgramIcon.width, aboutSeen.icon.cx, "icon");
    ExpectScaled(-11, aboutSeen.fontHeight, "font height");
}

// The manifest as it is in windrake.exe's resources, and what the system made
// of it: the process is aware of each monitor's DPI, and the controls are
// Common Controls 6, the ones the system's visual styles draw.
TEST(ApplicationManifest, InTheResourcesAndInForce) {
    // windrake.exe's, read as data; the same as this program's, which is in
    // force here.
    const HMODULE program = LoadLibraryExA(WINDRAKE_PROGRAM, nullptr,
                                           LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(nullptr, program) << WINDRAKE_PROGRAM;
    const auto manifestOf = [](HMODULE module) {
        const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
        if (found == nullptr) return std::string();
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
        return bytes == nullptr ? std::string()
                                : std::string(bytes, SizeofResource(module, found));
    };
    const std::string manifest = manifestOf(program);
    FreeLibrary(program);
    EXPECT_EQ(manifest, manifestOf(nullptr));
    for (const char* part :
         {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"", ">true/pm</dpiAware>",
          ">PerMonitorV2,PerMonitor</dpiAwareness>", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
          "{e2011457-1546-43c5-a5fe-008deee3d3f0}", "level=\"asInvoker\""}) {
        EXPECT_NE(std::string::npos, manifest.find(part)) << part;
    }

    EXPECT_EQ(DPI_AWARENESS_PER_MONITOR_AWARE,
              GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()));

    IniMgr::Start();
    {
        const TForm1 form;
        const HMODULE controls = GetModuleHandleA("comctl32.dll");
        ASSERT_NE(nullptr, controls);
        // The copy in the side-by-side assembly that the manifest names
        // (Wine's copy answers DllGetVersion and its version resource with 5).
        char path[MAX_PATH] = {};
        ASSERT_NE(0u, GetModuleFileNameA(controls, path, MAX_PATH));
        std::string folder(path);
        CharLowerA(folder.data());
        EXPECT_NE(
            std::string::npos,
            folder.find("\\winsxs\\amd64_microsoft.windows.common-controls_6595b64144ccf1df_6."))
            << path;
    }
    IniMgr::Shutdown();
}

}  // namespace
