#pragma once
// Alt with a letter is an access key and nothing else, as on Windows: a key
// press with Alt (and without Ctrl, which with Alt is AltGr on Windows
// layouts) that no access key took never reaches the control, so it cannot
// type its letter into an edit or pick a list row or a language by it. The
// access keys themselves are shortcuts and act before any control sees the
// key.

#include <QObject>

namespace windrake::qt {

class AltLetterGuard : public QObject {
    Q_OBJECT
public:
    explicit AltLetterGuard(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace windrake::qt
