#include "qt/settings_unit.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "qt/ansi_text.h"
#include "settings/program_halt.h"
#ifndef _WIN32
#include "platform/standin/message_box.h"
#endif

namespace windrake::qt {

namespace {

constexpr UINT kIconMask = 0xF0;

QMessageBox::Icon IconOf(UINT type) {
    switch (type & kIconMask) {
        case 0x10: return QMessageBox::Critical;
        case 0x20: return QMessageBox::Question;
        case 0x30: return QMessageBox::Warning;
        case 0x40: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int ShowSettingsMessage(HWND, const char* text, const char* caption, UINT type) {
    // Windows captions a box without a caption "Error".
    QMessageBox box(IconOf(type),
                    FromAnsi(caption != nullptr ? caption : "Error"),
                    FromAnsi(text != nullptr ? text : ""), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return IDOK;
}

void ConnectSettingsUnit() {
#ifndef _WIN32
    // On Windows the settings unit calls the system's own MessageBoxA.
    SetMessageBoxHandler(&ShowSettingsMessage);
#endif
    // The program ends from inside the creation of its window: nothing of it
    // may stay on the screen while the settings unit shuts down.
    SetOtherUnitsShutdown([] {
        for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    });
}

}  // namespace windrake::qt
