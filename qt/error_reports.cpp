#include "qt/error_reports.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <string>

#include "calc/error_report.h"
#include "calc/extended.h"
#include "qt/ansi_text.h"

namespace windrake::qt {

namespace {

QString FatalCaption() { return QStringLiteral("Application Error"); }

// Without an application object to show a box, or when showing it fails in
// turn, the report goes to the standard error stream instead.
void ShowErrorBox(const char* streamCaption, QString (*caption)(),
                  const std::string& message) noexcept {
    try {
        const QString text = FromAnsi(ErrorReportText(message));
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
            QMessageBox box(QMessageBox::Critical, caption(), text, QMessageBox::Ok);
            box.setTextFormat(Qt::PlainText);
            box.exec();
            return;
        }
    } catch (...) {
    }
    std::fprintf(stderr, "%s: %s\n", streamCaption, message.c_str());
}

}  // namespace

QString ApplicationTitleText() {
    return FromAnsi(ApplicationTitle(ToAnsi(QCoreApplication::applicationFilePath())));
}

void ReportCurrentError() noexcept {
    StartFloatingPointEnvironment();
    ShowErrorBox("Error", &ApplicationTitleText, CurrentErrorMessage());
}

void ReportFatalError() noexcept {
    StartFloatingPointEnvironment();
    const std::string message = CurrentErrorMessage();
    std::fprintf(stderr, "Application Error: %s\n", message.c_str());
    ShowErrorBox("Application Error", &FatalCaption, message);
}

}  // namespace windrake::qt
