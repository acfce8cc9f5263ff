#include "ui/program.h"

#include <QApplication>
#include <memory>

#include "ui/error_reports.h"
#include "ui/first_paint_probe.h"
#include "ui/main_form.h"

namespace windrake::ui {

namespace {

// Form1 names the window exactly as long as it exists, whichever way the
// program leaves RunProgram.
struct MainWindowLifetime {
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    MainWindowLifetime() { Form1 = form.get(); }
    ~MainWindowLifetime() { Form1 = nullptr; }
    MainWindowLifetime(const MainWindowLifetime&) = delete;
    MainWindowLifetime& operator=(const MainWindowLifetime&) = delete;
};

}  // namespace

int RunProgram() {
    {
        MainWindowLifetime window;
        ReportFirstPaintIfAsked(*window.form);
        window.form->show();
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

}  // namespace windrake::ui
