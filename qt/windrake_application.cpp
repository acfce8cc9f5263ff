#include "qt/windrake_application.h"

#include "qt/error_reports.h"
#include "qt/program_icon.h"

namespace windrake::qt {

// The program icon is the application's: every window without an icon of its
// own, the main window included, shows it.
WindrakeApplication::WindrakeApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setWindowIcon(ProgramIcon());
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
