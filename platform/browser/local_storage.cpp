#include "platform/browser/local_storage.h"

#include <emscripten.h>

#include "platform/browser/js_text.h"

namespace {

// What this page last read or wrote of each item is windrakeStorageSeen
// (local_storage.js).

// 1 and the text in `*text` (null when not stored), or 0 when there is no
// storage to ask.
EM_JS(int, windrake_storage_get, (const char* name, int nameLength, char** text), {
    try {
        var storage = globalThis.localStorage;
        if (!storage) return 0;
        var key = windrake_text_from_c(name, nameLength);
        var value = storage.getItem(key);
        windrakeStorageSeen.set(key, value);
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
        windrakeStorageSeen.set(key, value);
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
        var seen = windrakeStorageSeen;
        return seen.has(key) && storage.getItem(key) === seen.get(key) ? 1 : 0;
    } catch (error) {
        return 0;
    }
});

// The number of items named so, -2 when one of them holds the text, or -1
// when there is no storage to ask.
EM_JS(int, windrake_storage_find,
      (const char* prefix, int prefixLength, const char* suffix, int suffixLength,
       const char* text, int textLength), {
    try {
        var storage = globalThis.localStorage;
        if (!storage) return -1;
        var start = windrake_text_from_c(prefix, prefixLength);
        var end = windrake_text_from_c(suffix, suffixLength);
        var value = windrake_text_from_c(text, textLength);
        var count = 0;
        for (var i = 0; i < storage.length; i++) {
            var name = storage.key(i);
            if (!name.startsWith(start) || !name.endsWith(end)) continue;
            if (storage.getItem(name) === value) return -2;
            count++;
        }
        return count;
    } catch (error) {
        return -1;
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

std::optional<ItemsFound> FindStorageItems(std::string_view prefix, std::string_view suffix,
                                           std::string_view text) {
    const std::string start = JsText(prefix);
    const std::string end = JsText(suffix);
    const std::string value = JsText(text);
    const int found =
        windrake_storage_find(start.data(), static_cast<int>(start.size()), end.data(),
                              static_cast<int>(end.size()), value.data(), static_cast<int>(value.size()));
    if (found == -1) return std::nullopt;
    if (found == -2) return ItemsFound{0, true};
    return ItemsFound{static_cast<std::size_t>(found), false};
}

}  // namespace windrake::browser
