#include "win32/error_reports.h"

#include <string>

#include "calc/error_report.h"
#include "calc/extended.h"

namespace windrake::win32 {

namespace {

std::string ApplicationTitleText() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return ApplicationTitle(std::string(path, length));
}

void ShowErrorBox(HWND owner, const std::string& caption, const std::string& message,
                  UINT extraType) noexcept {
    try {
        MessageBoxA(owner, ErrorReportText(message).c_str(), caption.c_str(),
                    MB_OK | MB_ICONERROR | extraType);
    } catch (...) {
        // Not even the texts fit in memory any more; nothing is left to show.
    }
}

}  // namespace

void ReportCurrentError(HWND owner) noexcept {
    StartFloatingPointEnvironment();
    const std::string message = CurrentErrorMessage();
    std::string caption;
    try {
        caption = ApplicationTitleText();
    } catch (...) {
    }
    ShowErrorBox(owner, caption, message, 0);
}

void ReportFatalError() noexcept {
    StartFloatingPointEnvironment();
    ShowErrorBox(nullptr, "Application Error", CurrentErrorMessage(), MB_TASKMODAL);
}

}  // namespace windrake::win32
