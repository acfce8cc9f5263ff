#include "platform/browser/local_storage.h"

#include <emscripten.h>

#include "platform/browser/js_text.h"

namespace {

// The string each item held when this page last read or wrote it, by name.
EM_JS(int, windrake_storage_seen, (), {
    return Module['windrakeStorageSeen'] || (Module['windrakeStorageSeen'] = new Map());
});

// 1 and the text in `*text` (null when not stored), or 0 when there is no
// storage to ask.
EM_JS(int, windrake_storage_get, (const char* name, int nameLength, char** text), {
    try {
        var storage = globalThis.localStorage;
        if (!storage) return 0;
        var key = windrake_text_from_c(name, nameLength);
        var value = storage.getItem(key);
        windrake_storage_seen().set(key, value);
        var crossed = windrake_text_to_c(value);
        HEAPU32[text >> 2] = crossed;
        return 1;
    } catch (error) {
        return 0;
    }
});

EM_JS(int, windrake_storage_set,
      (const char* name, int nameLength, const char* text, int textLength), {
    try {
        var storage = globalThis.localStorage;
        if (!storage) return 0;
        var key = windrake_text_from_c(name, nameLength);
        var value = windrake_text_from_c(text, textLength);
        storage.setItem(key, value);
        windrake_storage_seen().set(key, value);
        return 1;
    } catch (error) {
        return 0;
    }
});

EM_JS(int, windrake_storage_unchanged, (const char* name, int nameLength), {
    try {
        var storage = globalThis.localStorage;
        if (!storage) return 0;
        var key = windrake_text_from_c(name, nameLength);
        var seen = windrake_storage_seen();
        return seen.has(key) && storage.getItem(key) === seen.get(key) ? 1 : 0;
    } catch (error) {
        return 0;
    }
});

// The number of items, or -1 when there is no storage to ask.
EM_JS(int, windrake_storage_length, (), {
    try {
        var storage = globalThis.localStorage;
        return storage ? storage.length : -1;
    } catch (error) {
        return -1;
    }
});

EM_JS(char*, windrake_storage_key, (int index), {
    try {
        return windrake_text_to_c(globalThis.localStorage.key(index));
    } catch (error) {
        return 0;
    }
});

}  // namespace

namespace windrake::browser {

StorageItem ReadStorageItem(std::string_view name) {
    const std::string key = JsText(name);
    char* text = nullptr;
    if (windrake_storage_get(key.data(), static_cast<int>(key.size()), &text) == 0) return {};
    return {true, TextFromJs(text)};
}

bool WriteStorageItem(std::string_view name, std::string_view text) {
    const std::string key = JsText(name);
    const std::string value = JsText(text);
    return windrake_storage_set(key.data(), static_cast<int>(key.size()), value.data(),
                                static_cast<int>(value.size())) != 0;
}

bool StorageItemUnchanged(std::string_view name) {
    const std::string key = JsText(name);
    return windrake_storage_unchanged(key.data(), static_cast<int>(key.size())) != 0;
}

std::optional<std::vector<std::string>> StorageItemNames() {
    const int count = windrake_storage_length();
    if (count < 0) return std::nullopt;
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (auto name = TextFromJs(windrake_storage_key(i))) names.push_back(std::move(*name));
    }
    return names;
}

}  // namespace windrake::browser
