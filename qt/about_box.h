#pragma once
// TAboutBox: the program's name, version, icon, copyright, author and a short
// comment, shown modally over the main window. A new box is created for each
// showing and released after it closes.

#include <QDialog>

#include "window/modal_result.h"

class QLabel;
class QPushButton;

namespace windrake::qt {

class BevelPanel;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // Centred over its owner when shown.
    explicit TAboutBox(QWidget* owner);
    ~TAboutBox() override;

    // The controls, each also findable by its name as the object name.
    BevelPanel* const Panel1;
    QLabel* const ProgramIcon;
    QLabel* const ProductName;
    QLabel* const Version;
    QLabel* const Copyright;
    QLabel* const Comments;
    QPushButton* const OKButton;
    QLabel* const Label1;

    // The title bar's close button and Alt+F4 end the showing with Cancel.
    void reject() override;
    // Each showing starts centred over the owner.
    void setVisible(bool visible) override;

protected:
    // The box has no cancel button, so Escape does nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CentreOverOwner();
};

// The box being shown, null when there is none.
extern TAboutBox* AboutBox;

}  // namespace windrake::qt
