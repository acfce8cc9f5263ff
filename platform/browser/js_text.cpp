#include "platform/browser/js_text.h"

#include <emscripten.h>

#include "calc/windows_1252.h"

namespace {

std::string& CrossingBuffer() {
    static std::string buffer;
    return buffer;
}

}  // namespace

// Called only from JavaScript, below.
extern "C" EMSCRIPTEN_KEEPALIVE char* windrake_text_buffer(int size) {
    std::string& buffer = CrossingBuffer();
    buffer.assign(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    return buffer.data();
}

// The JavaScript half: any EM_JS body of the module may call it.
EM_JS(char*, windrake_text_to_c, (int value), {
    if (value === null || value === undefined) return 0;
    var text = String(value);
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _windrake_text_buffer(size);
    stringToUTF8(text, buffer, size);
    return buffer;
});

namespace windrake::browser {

std::string JsText(std::string_view text) { return Utf8FromWindows1252(text); }

std::optional<std::string> TextFromJs(const char* utf8) {
    if (utf8 == nullptr) return std::nullopt;
    return Windows1252FromUtf8(utf8);
}

}  // namespace windrake::browser
