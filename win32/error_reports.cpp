#include "win32/error_reports.h"

#include <exception>
#include <string>

#include "calc/error_report.h"
#include "calc/extended.h"

namespace windrake::win32 {

namespace {

// The message of the error being handled; an object that is not an exception
// at all still gets a text.
std::string CurrentMessage() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        try {
            return error.what();
        } catch (...) {
            return {};
        }
    } catch (...) {
        return "Unknown error";
    }
}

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
    const std::string message = CurrentMessage();
    std::string caption;
    try {
        caption = ApplicationTitleText();
    } catch (...) {
    }
    ShowErrorBox(owner, caption, message, 0);
}

void ReportFatalError() noexcept {
    StartFloatingPointEnvironment();
    ShowErrorBox(nullptr, "Application Error", CurrentMessage(), MB_TASKMODAL);
}

}  // namespace windrake::win32
