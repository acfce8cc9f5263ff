#pragma once
// Reads and closes the message boxes that appear while a test drives the
// window: each one's caption, text, icon, buttons and owner are recorded, and
// its OK button is pressed so the handler that showed it can go on.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <vector>

class QWidget;

namespace windrake::qt::testing {

struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    qsizetype buttonCount;
    const QWidget* owner;
    bool modal;
};

class ModalBoxWatcher : public QObject {
public:
    ModalBoxWatcher();

    const std::vector<SeenBox>& Seen() const { return seen_; }
    void Forget() { seen_.clear(); }

private:
    void Look();

    QTimer timer_;
    std::vector<SeenBox> seen_;
    std::vector<QPointer<QMessageBox>> handled_;
};

}  // namespace windrake::qt::testing
