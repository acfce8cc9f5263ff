// The second yardstick for windrake.exe's start-up, as plain_controls_window
// is for Qt: a plain Win32 window with the same twelve standard controls of
// the same classes at their designed places, in the design font, under the
// program's own manifest (so the same version of the common controls and
// their visual styles load), and nothing else — no behaviour, no settings,
// no language, no window menu, no accessibility annotations. What the program
// takes beyond this is our own code; what this takes beyond the bare window
// is the system setting up four more classes of control and drawing them.

#include <windows.h>

#include <string>

#include "bench/startup/yardstick_window_win32.h"
#include "calc/extended.h"
#include "languages/language_table.h"
#include "win32/controls.h"
#include "win32/first_paint_probe.h"
#include "window/form_design.h"

namespace {

using windrake::window::ControlDesign;
using windrake::window::ControlKind;

// A label or a button shows its name: a caption of about the same length,
// without the language table that only the program needs.
void MakeControl(const ControlDesign& design, HWND form, HFONT font) {
    const std::string name(design.name);
    switch (design.kind) {
        case ControlKind::Label: {
            HWND label = windrake::win32::CreateLabel(form, font);
            windrake::win32::PlaceLabel(label, design.bounds.left, design.bounds.top, design.bounds.height);
            windrake::win32::SetLabelCaption(label, name);
            return;
        }
        case ControlKind::Edit: {
            HWND edit = windrake::win32::CreateControl(form, "EDIT", WS_TABSTOP | ES_AUTOHSCROLL,
                                                       WS_EX_CLIENTEDGE, design.bounds, 0, font);
            windrake::win32::SetText(edit, design.text);
            return;
        }
        case ControlKind::Button:
            windrake::win32::SetText(windrake::win32::CreateControl(form, "BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0,
                                                                    design.bounds, 0, font),
                                     name);
            return;
        case ControlKind::List:
            windrake::win32::CreateControl(form, "LISTBOX",
                                           WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS |
                                               LBS_NOINTEGRALHEIGHT,
                                           WS_EX_CLIENTEDGE, design.bounds, 0, font);
            return;
        case ControlKind::Combo: {
            HWND combo = windrake::win32::CreateControl(form, "COMBOBOX",
                                                        WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
                                                        design.bounds, 0, font);
            for (const windrake::Language& language : windrake::kLanguages) {
                const std::string item(language.item);
                SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
            }
            return;
        }
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    windrake::StartFloatingPointEnvironment();
    windrake::win32::FirstPaintProbe firstPaint;
    const std::string caption(windrake::window::kMainForm.caption);
    HWND form = windrake::bench::CreateYardstickWindow(instance, "PlainControls", caption.c_str(), 0, 0, firstPaint);
    const HFONT font = windrake::win32::CreateDesignFont(windrake::window::kDesignFontHeight);
    for (const ControlDesign& design : windrake::window::kMainFormControls) {
        if (design.placed) MakeControl(design, form, font);
    }
    const windrake::window::Bounds& client = windrake::window::kMainForm.bounds;
    windrake::win32::SetClientSize(form, client.width, client.height);
    windrake::bench::ShowAndRun(form, showCommand);
    DeleteObject(font);
    return 0;
}
