#include "qt/announcer.h"

namespace windrake::qt {

Announcer::Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

// A screen reader speaks a notification when it starts showing; one still
// showing says nothing more.
void Announcer::Announce(const QString& text) {
    hide();
    setAccessibleName(text);
    show();
}

}  // namespace windrake::qt
