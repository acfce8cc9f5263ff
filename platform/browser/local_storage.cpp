#include "platform/browser/local_storage.h"

#include <emscripten.h>

#include "platform/browser/js_text.h"

namespace {

// 1 and the text in `*text` (null when not stored), or 0 when there is no
// storage to ask.
EM_JS(int, windrake_storage_get, (const char* name, char** text), {
    try {
        var storage = globalThis.localStorage;
        if (!storage) return 0;
        HEAPU32[text >> 2] = windrake_text_to_c(storage.getItem(UTF8ToString(name)));
        return 1;
    } catch (error) {
        return 0;
    }
});

EM_JS(int, windrake_storage_set, (const char* name, const char* text), {
    try {
        var storage = globalThis.localStorage;
        if (!storage) return 0;
        storage.setItem(UTF8ToString(name), UTF8ToString(text));
        return 1;
    } catch (error) {
        return 0;
    }
});

}  // namespace

namespace windrake::browser {

StorageItem ReadStorageItem(std::string_view name) {
    char* text = nullptr;
    if (windrake_storage_get(JsText(name).c_str(), &text) == 0) return {};
    return {true, TextFromJs(text)};
}

bool WriteStorageItem(std::string_view name, std::string_view text) {
    return windrake_storage_set(JsText(name).c_str(), JsText(text).c_str()) != 0;
}

}  // namespace windrake::browser
