#include "qt/windrake_application.h"

#include "qt/accessible_interfaces.h"
#include "qt/error_reports.h"
#include "qt/focus_style.h"
#include "qt/program_icon.h"

namespace windrake::qt {

// The program icon is the application's: every window without an icon of its
// own, the main window included, shows it. Every window draws its focus
// with the focus style. The name is what a screen reader
// calls the application (the settings store has its own).
WindrakeApplication::WindrakeApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Windrake"));
    setStyle(new FocusStyle);
    setWindowIcon(ProgramIcon());
    InstallAccessibleInterfaces();
}

bool WindrakeApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentError();
        return false;
    }
}

}  // namespace windrake::qt
