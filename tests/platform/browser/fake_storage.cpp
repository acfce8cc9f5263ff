#include "tests/platform/browser/fake_storage.h"

#include <emscripten.h>

#include "platform/browser/js_text.h"

namespace {

EM_JS(void, fake_storage_set_fault, (const char* fault), {
    globalThis.windrakeFakeStorage.setFault(UTF8ToString(fault));
});

EM_JS(void, fake_storage_set_quota, (double characters), {
    globalThis.windrakeFakeStorage.setQuota(characters);
});

EM_JS(char*, fake_storage_get, (const char* name, int nameLength), {
    var items = globalThis.windrakeFakeStorage.items;
    var key = windrake_text_from_c(name, nameLength);
    return windrake_text_to_c(items.has(key) ? items.get(key) : null);
});

EM_JS(void, fake_storage_set, (const char* name, int nameLength, const char* utf8, int length), {
    globalThis.windrakeFakeStorage.items.set(windrake_text_from_c(name, nameLength),
                                             windrake_text_from_c(utf8, length));
});

EM_JS(void, fake_storage_clear, (), { globalThis.windrakeFakeStorage.items.clear(); });

EM_JS(int, fake_storage_count, (), { return globalThis.windrakeFakeStorage.items.size; });

EM_JS(char*, fake_storage_name, (int index), {
    return windrake_text_to_c(Array.from(globalThis.windrakeFakeStorage.items.keys()).sort()[index]);
});

// The item as JavaScript holds it, crossed out (js_text.h).
const char* Item(std::string_view name) {
    const std::string key = windrake::browser::JsText(name);
    return fake_storage_get(key.data(), static_cast<int>(key.size()));
}

}  // namespace

namespace windrake::testing {

void SetStorageFault(StorageFault fault) {
    switch (fault) {
        case StorageFault::none: fake_storage_set_fault(""); return;
        case StorageFault::absent: fake_storage_set_fault("absent"); return;
        case StorageFault::thrown: fake_storage_set_fault("throw"); return;
        case StorageFault::full: fake_storage_set_fault("full"); return;
    }
}

void SetStorageQuota(std::optional<std::size_t> characters) {
    fake_storage_set_quota(characters ? static_cast<double>(*characters) : -1.0);
}

void ClearFakeStorage() {
    fake_storage_clear();
    SetStorageFault(StorageFault::none);
    SetStorageQuota(std::nullopt);
}

std::optional<std::string> FakeStorageItem(std::string_view name) {
    return browser::TextFromJs(Item(name));
}

void SetFakeStorageItem(std::string_view name, std::string_view text) {
    SetFakeStorageItemUtf8(name, browser::JsText(text));
}

std::vector<std::string> FakeStorageItemNames() {
    std::vector<std::string> names;
    for (int i = 0; i < fake_storage_count(); ++i) {
        names.push_back(browser::TextFromJs(fake_storage_name(i)).value_or(""));
    }
    return names;
}

std::optional<std::string> FakeStorageItemUtf8(std::string_view name) {
    return browser::Utf8FromJs(Item(name));
}

void SetFakeStorageItemUtf8(std::string_view name, std::string_view utf8) {
    const std::string key = browser::JsText(name);
    fake_storage_set(key.data(), static_cast<int>(key.size()), utf8.data(),
                     static_cast<int>(utf8.size()));
}

}  // namespace windrake::testing
