#include "qt/alt_letter_guard.h"

#include <QKeyEvent>

namespace windrake::qt {

bool AltLetterGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
            !key->text().isEmpty() && key->text().front().isPrint()) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace windrake::qt
