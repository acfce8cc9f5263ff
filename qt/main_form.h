#pragma once
// TForm1, the program's one window: the shared behaviour over Qt widgets made
// from the design table — the capacity and diameter edits, Calculate and
// Exit, the main and detail tables, the language drop-down — and the window
// menu with its About command. It restores the last language, capacity and
// diameter when it is created and hands them back when it closes.

#include <array>
#include <vector>

#include "languages/language_table.h"
#include "qt/form.h"
#include "window/form_controls.h"
#include "window/form_design.h"
#include "window/main_form_behaviour.h"
#include "window/system_menu_command.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace windrake::qt {

class Announcer;
class ListBox;
class WindowMenu;

// Its controls are also reachable as the behaviour reaches them, by the
// design table's Control (window::FormControls).
class TForm1 : public Form, public window::FormControls, public window::MainFormBehaviour {
    Q_OBJECT

    // Every control of the design that is placed on the form, by Control;
    // null for the page's own. Made first: the named fields below point into
    // it.
    const std::array<QWidget*, window::kControlCount> controls_;

public:
    // Builds the window with its designed controls and settings, then runs
    // FormCreate, which gives the drop-down the languages; an error in
    // FormCreate is reported and the window is still created.
    explicit TForm1(QWidget* parent = nullptr, Languages languages = kLanguages);
    ~TForm1() override;

    // The controls, each also findable by its name as the object name.
    QLabel* const lbCapacity;
    QLineEdit* const edKapacitet;
    QLabel* const lbDiameter;
    QLineEdit* const edDiameter;
    QPushButton* const btnCalculate;
    QPushButton* const btnClose;
    ListBox* const lbMain;
    ListBox* const lbDetail;
    QLabel* const lbDiamCapa1;
    QLabel* const lbDiamCapa2;
    QLabel* const lbLanguage;
    QComboBox* const cbLanguage;

    // A command chosen on the window menu: About shows the About box, every
    // other command is the platform's.
    void WindowMenuCommand(window::SystemCommand command);

    // The window's own copy of the window menu.
    WindowMenu& SystemMenu() const { return *systemMenu_; }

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

protected:
    // Every way of closing the window arrives here and asks FormCloseQuery.
    void closeEvent(QCloseEvent* event) override;
    // Enter presses the default button and Escape the cancel button, when the
    // focused control leaves the key alone.
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <typename Kind>
    Kind* Widget(window::Control control) const;
    // The control's user event reaches the behaviour.
    void Connect(window::Control control);

    WindowMenu* const systemMenu_;
    Announcer* const announcer_;
};

// The application's main window, set while it exists.
extern TForm1* Form1;

}  // namespace windrake::qt
