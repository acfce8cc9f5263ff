#pragma once
// What a screen reader is told without the focus moving: a child of the
// window that draws nothing and that assistive technology meets as a
// notification. Each announcement shows it anew with the words as its name,
// which Orca speaks at once (Qt 6.4 has no announcement event of its own).

#include <QString>
#include <QWidget>

namespace windrake::qt {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    // The same words twice are told twice.
    void Announce(const QString& text);
};

}  // namespace windrake::qt
