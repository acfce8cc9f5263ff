#pragma once
// TForm1 on Windows: the program's one window from the system's standard
// controls, with the real window menu and the real registry. The behaviour
// is the shared one (window/main_form_behaviour.h); this class builds the
// window, hands it each event and carries out what it asks.

#include <windows.h>

#include "win32/first_paint_probe.h"
#include "win32/window_class.h"
#include "window/form_controls.h"
#include "window/main_form_behaviour.h"

namespace windrake::win32 {

class TForm1 final : private window::FormControls, private MessageReceiver {
public:
    // Builds the window with its designed controls and settings at its DPI,
    // hidden, then runs FormCreate; an error in FormCreate is reported and
    // the window is still created.
    TForm1();
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return handle_; }

    // The controls. BuildControls creates them in tab order, not in this
    // one.
    HWND lbCapacity = nullptr;
    HWND edKapacitet = nullptr;
    HWND lbDiameter = nullptr;
    HWND edDiameter = nullptr;
    HWND btnCalculate = nullptr;
    HWND btnClose = nullptr;
    HWND lbMain = nullptr;
    HWND lbDetail = nullptr;
    HWND lbDiamCapa1 = nullptr;
    HWND lbDiamCapa2 = nullptr;
    HWND lbLanguage = nullptr;
    HWND cbLanguage = nullptr;

    // Event handlers: the shared behaviour's, over these controls.
    void btnCloseClick();
    void btnCalculateClick();
    void lbMainClick();
    void cbLanguageChange();
    void FormCreate();
    void FormCloseQuery(bool& canClose);
    void ApplyLanguage();
    // WM_SYSCOMMAND: the About command shows the About box, every other
    // command goes to DefWindowProc.
    LRESULT HandleSystemCommand(WPARAM command, LPARAM position);

    // Ends the message loop (PostQuitMessage) once the window is destroyed,
    // as the application's main form does.
    void EndLoopWhenClosed() { endsLoop_ = true; }

    // The dialog keyboard of the window (Tab, Enter, Escape, Alt+letter):
    // true when the message was one of those and has been handled.
    bool TranslateDialogKey(MSG& message);

private:
    LRESULT Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void Command(int id, int notification);
    void CloseQuery();
    void BuildControls();
    // Every place, size, font and icon from the design at this DPI.
    void Layout(int dpi);
    // A dialog's default frame: on a push button while it has the focus, on
    // Calculate while anything else has it.
    void ShowDefaultFrame();

    // window::FormControls
    std::string Text(window::TextControl control) const override;
    void SetText(window::TextControl control, std::string_view text) override;
    void ClearItems(window::ListControl list) override;
    void AddItem(window::ListControl list, const CapacityRow& row) override;
    int SelectedIndex(window::ListControl list) const override;
    int LanguageIndex() const override;
    void SetLanguageIndex(int index) override;
    void ShowMessage(std::string_view text, std::string_view caption) override;
    void ShowAboutBox() override;
    void Close() override;
    void InsertWindowMenuSeparator(int position) override;
    void InsertWindowMenuItem(int position, window::SystemCommand command,
                              std::string_view text) override;

    HWND TextHandle(window::TextControl control) const;
    HWND ListHandle(window::ListControl list) const;

    HWND handle_ = nullptr;
    HFONT font_ = nullptr;
    HICON icon_ = nullptr;
    HICON smallIcon_ = nullptr;
    HWND focus_ = nullptr;  // the control that gets the focus back when the window is activated
    bool endsLoop_ = false;
    FirstPaintProbe firstPaint_;
    window::MainFormBehaviour behaviour_{*this};
};

// The application's main window, set while it exists.
extern TForm1* Form1;

}  // namespace windrake::win32
