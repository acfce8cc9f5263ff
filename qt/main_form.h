#pragma once
// TForm1, the program's one window: the capacity and diameter edits,
// Calculate and Exit, the main and detail tables, the language drop-down and
// the window menu with its About command. It restores the last language,
// capacity and diameter when it is created and hands them back when it closes.

#include <memory>

#include "qt/form.h"
#include "window/main_form_behaviour.h"
#include "window/persisted_parameters.h"
#include "window/system_menu_command.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace windrake::qt {

class ListBox;
class MainFormControls;
class WindowMenu;

class TForm1 : public Form {
    Q_OBJECT
public:
    // Builds the window with its designed controls and settings, then runs
    // FormCreate; an error in FormCreate is reported and the window is still
    // created.
    explicit TForm1(QWidget* parent = nullptr);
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

    // Event handlers: the shared behaviour's, over these controls.
    void btnCloseClick();
    void btnCalculateClick();
    void lbMainClick();
    void cbLanguageChange();
    void FormCreate();
    void FormCloseQuery(bool& canClose);

    // Sets every language-dependent text from the drop-down's item index.
    void ApplyLanguage();

    // A command chosen on the window menu: About shows the About box, every
    // other command is the platform's.
    void HandleSystemCommand(window::SystemCommand command);

    // The window's own copy of the window menu.
    WindowMenu& SystemMenu() const { return *systemMenu_; }

protected:
    // Every way of closing the window arrives here and asks FormCloseQuery.
    void closeEvent(QCloseEvent* event) override;
    // Enter presses the default button and Escape the cancel button, when the
    // focused control leaves the key alone.
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class MainFormControls;
    void ShowAboutBox();

    WindowMenu* const systemMenu_;
    const std::unique_ptr<MainFormControls> controls_;
    window::MainFormBehaviour behaviour_;
};

// The application's main window, set while it exists.
extern TForm1* Form1;

}  // namespace windrake::qt
