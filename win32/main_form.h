#pragma once
// TForm1 on Windows: the program's one window from the system's standard
// controls, made from the design table, with the real window menu and the
// real registry. The behaviour is the shared one
// (window/main_form_behaviour.h); this class builds the window, hands it
// each event and carries out what it asks.

#include <windows.h>

#include <array>
#include <vector>

#include "languages/language_table.h"
#include "win32/accessible_descriptions.h"
#include "win32/first_paint_probe.h"
#include "win32/live_region.h"
#include "win32/window_class.h"
#include "window/form_controls.h"
#include "window/form_design.h"
#include "window/main_form_behaviour.h"

namespace windrake::win32 {

// Its controls are also reachable as the behaviour reaches them, by the
// design table's Control (window::FormControls), as the Qt window's are.
class TForm1 final : public window::FormControls,
                     private MessageReceiver,
                     public window::MainFormBehaviour {
    // Every control of the design that is placed on the form, by Control;
    // null for the page's own. The named fields below read from it.
    std::array<HWND, window::kControlCount> controls_{};

    const HWND& Slot(window::Control control) const {
        return controls_[static_cast<std::size_t>(control)];
    }

public:
    // Builds the window with its designed controls and settings at its DPI,
    // hidden, then runs FormCreate, which gives the drop-down the languages;
    // an error in FormCreate is reported and the window is still created.
    explicit TForm1(Languages languages = kLanguages);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return handle_; }
    // A control's window; null for one the window does not have (the page's).
    HWND Handle(window::Control control) const { return Slot(control); }

    // The controls.
    const HWND& lbCapacity = Slot(window::Control::lbCapacity);
    const HWND& edKapacitet = Slot(window::Control::edKapacitet);
    const HWND& lbDiameter = Slot(window::Control::lbDiameter);
    const HWND& edDiameter = Slot(window::Control::edDiameter);
    const HWND& btnCalculate = Slot(window::Control::btnCalculate);
    const HWND& btnClose = Slot(window::Control::btnClose);
    const HWND& lbMain = Slot(window::Control::lbMain);
    const HWND& lbDetail = Slot(window::Control::lbDetail);
    const HWND& lbDiamCapa1 = Slot(window::Control::lbDiamCapa1);
    const HWND& lbDiamCapa2 = Slot(window::Control::lbDiamCapa2);
    const HWND& lbLanguage = Slot(window::Control::lbLanguage);
    const HWND& cbLanguage = Slot(window::Control::cbLanguage);

    // WM_SYSCOMMAND: the About command shows the About box, every other
    // command goes to DefWindowProc.
    LRESULT HandleSystemCommand(WPARAM command, LPARAM position);

    // Ends the message loop (PostQuitMessage) once the window is destroyed,
    // as the application's main form does.
    void EndLoopWhenClosed() { endsLoop_ = true; }

    // The dialog keyboard of the window (Tab, Enter, Escape, Alt+letter):
    // true when the message was one of those and has been handled.
    bool TranslateDialogKey(MSG& message);

    // window::FormControls
    std::string Text(window::Control control) const override;
    void SetText(window::Control control, std::string_view text) override;
    void SetDescription(window::Control control, std::string_view text) override;
    void Announce(std::string_view text) override;
    void ClearItems(window::Control list) override;
    void AddItem(window::Control list, const CapacityRow& row) override;
    int SelectedIndex(window::Control list) const override;
    void SetItems(window::Control dropDown, const std::vector<window::DropDownItem>& items) override;
    int ItemIndex(window::Control dropDown) const override;
    void SetItemIndex(window::Control dropDown, int index) override;
    void ShowMessage(std::string_view text, std::string_view caption) override;
    void ShowAboutBox() override;
    void Close() override;
    void InsertWindowMenuSeparator(int position) override;
    void InsertWindowMenuItem(int position, window::SystemCommand command,
                              std::string_view text) override;

private:
    LRESULT Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void Command(int id, int notification);
    void CloseQuery();
    void BuildControls();
    void BuildControl(window::Control control);
    // Every place, size, font and icon from the design at this DPI.
    void Layout(int dpi);
    // A dialog's default frame: on a push button while it has the focus, on
    // the default button while anything else has it.
    void ShowDefaultFrame();

    HWND handle_ = nullptr;
    HFONT font_ = nullptr;
    HICON icon_ = nullptr;
    HICON smallIcon_ = nullptr;
    HWND focus_ = nullptr;  // the control that gets the focus back when the window is activated
    bool endsLoop_ = false;
    FirstPaintProbe firstPaint_;
    AccessibleDescriptions descriptions_;
    LiveRegion announcer_;  // after descriptions_, which starts COM
};

// The application's main window, set while it exists.
extern TForm1* Form1;

}  // namespace windrake::win32
