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

// Called only from JavaScript, below.
extern "C" EMSCRIPTEN_KEEPALIVE char* windrake_text_buffer(int size) {
    std::string& buffer = CrossingBuffer();
    buffer.resize(static_cast<std::size_t>(size > 0 ? size : 0));
    return buffer.data();
}

// The JavaScript halves: any EM_JS body of the module may call them. The
// buffer is taken before the heap is named, since making it may grow the
// heap and replace its views.
EM_JS(char*, windrake_text_to_c, (int value), {
    if (value === null || value === undefined) return 0;
    var bytes = new TextEncoder().encode(String(value));
    var buffer = _windrake_text_buffer(bytes.length);
    HEAPU8.set(bytes, buffer);
    return buffer;
});

EM_JS(int, windrake_text_from_c, (const char* text, int length), {
    return new TextDecoder().decode(HEAPU8.subarray(text, text + length));
});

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
