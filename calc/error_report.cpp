/*
 * Text helpers for error reports: punctuating a message, deriving a title from an executable path,
 * and reading the message of the exception being handled.
 */
#include "calc/error_report.h"

#include <exception>

namespace windrake {

std::string ErrorReportText(std::string_view message) {
    std::string text(message);
    // The cast to unsigned char makes bytes above 127, such as UTF-8 continuation bytes, compare
    // above '.', so such messages still get a full stop.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

std::string ApplicationTitle(std::string_view executablePath) {
    const std::size_t slash = executablePath.find_last_of("/\\");
    std::string_view name =
        slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i) {
        if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] - 'A' + 'a');
    }
    return title;
}

std::string CurrentErrorMessage() noexcept {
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

}  // namespace windrake
