/*
 * A QApplication whose event dispatch catches any exception a handler throws, reports it as the
 * current error, and returns the event as unhandled.
 */
#include "ui/windrake_application.h"

#include "ui/error_reports.h"

namespace windrake::ui {

WindrakeApplication::WindrakeApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool WindrakeApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentError();
        return false;
    }
}

}  // namespace windrake::ui
