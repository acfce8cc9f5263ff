#include "platform/browser/js_text.h"

#include <emscripten.h>

#include "calc/windows_1252.h"

namespace {

// Exactly as long as the last text that crossed out of JavaScript.
std::string& CrossingBuffer() {
    static std::string buffer;
    return buffer;
}

}  // namespace

// Called only from JavaScript (js_text.js).
extern "C" EMSCRIPTEN_KEEPALIVE char* windrake_text_buffer(int size) {
    std::string& buffer = CrossingBuffer();
    buffer.resize(static_cast<std::size_t>(size > 0 ? size : 0));
    return buffer.data();
}

// The JavaScript halves are js_text.js's.

namespace windrake::browser {

std::string JsText(std::string_view text) { return Utf8FromWindows1252(text); }

std::optional<std::string> Utf8FromJs(const char* crossed) {
    if (crossed == nullptr) return std::nullopt;
    return CrossingBuffer();
}

std::optional<std::string> TextFromJs(const char* crossed) {
    if (crossed == nullptr) return std::nullopt;
    return Windows1252FromUtf8(CrossingBuffer());
}

}  // namespace windrake::browser
