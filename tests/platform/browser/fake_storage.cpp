#include "tests/platform/browser/fake_storage.h"

#include <emscripten.h>

#include "platform/browser/js_text.h"

namespace {

EM_JS(void, fake_storage_set_fault, (const char* fault), {
    globalThis.windrakeFakeStorage.setFault(UTF8ToString(fault));
});

EM_JS(char*, fake_storage_get, (const char* name), {
    var items = globalThis.windrakeFakeStorage.items;
    var key = UTF8ToString(name);
    return windrake_text_to_c(items.has(key) ? items.get(key) : null);
});

EM_JS(void, fake_storage_set, (const char* name, const char* text), {
    globalThis.windrakeFakeStorage.items.set(UTF8ToString(name), UTF8ToString(text));
});

EM_JS(void, fake_storage_clear, (), { globalThis.windrakeFakeStorage.items.clear(); });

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

void ClearFakeStorage() {
    fake_storage_clear();
    SetStorageFault(StorageFault::none);
}

std::optional<std::string> FakeStorageItem(std::string_view name) {
    return browser::TextFromJs(fake_storage_get(browser::JsText(name).c_str()));
}

void SetFakeStorageItem(std::string_view name, std::string_view text) {
    fake_storage_set(browser::JsText(name).c_str(), browser::JsText(text).c_str());
}

std::optional<std::string> FakeStorageItemUtf8(std::string_view name) {
    const char* utf8 = fake_storage_get(browser::JsText(name).c_str());
    if (utf8 == nullptr) return std::nullopt;
    return std::string(utf8);
}

void SetFakeStorageItemUtf8(std::string_view name, std::string_view utf8) {
    fake_storage_set(browser::JsText(name).c_str(), std::string(utf8).c_str());
}

}  // namespace windrake::testing
