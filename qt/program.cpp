#include "qt/program.h"

#include <QApplication>

#include "qt/error_reports.h"
#include "qt/first_paint_probe.h"
#include "qt/main_form.h"
#include "window/main_window_lifetime.h"

namespace windrake::qt {

int RunProgram() {
    {
        const window::MainWindowLifetime<TForm1> window(Form1);
        ReportFirstPaintIfAsked(window.form());
        window.form().show();
        QApplication::exec();
    }
    return 0;
}

int RunWithLastChanceReport(const std::function<int()>& body) {
    try {
        return body();
    } catch (...) {
        ReportFatalError();
        return 1;
    }
}

}  // namespace windrake::qt
