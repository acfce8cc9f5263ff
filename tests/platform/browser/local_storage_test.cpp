// The page's localStorage item by item: every byte of a text across the
// JavaScript boundary both ways, NUL and bytes beyond ASCII included; the
// question whether another tab changed an item; and items found by name
// and text.

#include <gtest/gtest.h>

#include <emscripten.h>

#include <cstddef>
#include <string>

#include "platform/browser/js_text.h"
#include "platform/browser/local_storage.h"
#include "tests/platform/browser/fake_storage.h"

namespace {

using windrake::browser::JsText;
using windrake::browser::ReadStorageItem;
using windrake::browser::FindStorageItems;
using windrake::browser::StorageItemUnchanged;
using windrake::browser::WriteStorageItem;
using windrake::testing::ClearFakeStorage;
using windrake::testing::FakeStorageItemUtf8;
using windrake::testing::SetFakeStorageItem;
using windrake::testing::SetStorageFault;
using windrake::testing::StorageFault;

// A string no UTF-8 can hold: a lone surrogate, between a NUL and a character
// beyond the code page.
EM_JS(void, store_unpaired_surrogate, (const char* name), {
    globalThis.windrakeFakeStorage.items.set(UTF8ToString(name),
                                             String.fromCharCode(0x61, 0xD800, 0x62, 0, 0x4E2D));
});

class StorageBoundary : public testing::Test {
protected:
    void SetUp() override { ClearFakeStorage(); }
    void TearDown() override { ClearFakeStorage(); }
};

TEST_F(StorageBoundary, EveryByteOfATextCrossesBothWays) {
    std::string everyByte;
    for (int byte = 255; byte >= 0; --byte) everyByte.push_back(static_cast<char>(byte));
    const std::string texts[] = {
        std::string("before\0after", 12),
        std::string("\0", 1),
        "\xC6\xF8 \x80 \x81 \xFF",
        "",
        everyByte,
    };
    for (const std::string& text : texts) {
        ASSERT_TRUE(WriteStorageItem("item", text));
        // JavaScript holds the characters the bytes stand for.
        EXPECT_EQ(JsText(text), FakeStorageItemUtf8("item"));
        EXPECT_EQ(text, ReadStorageItem("item").text);
    }
    // The names too.
    const std::string name("a\0b\xE6", 4);
    ASSERT_TRUE(WriteStorageItem(name, "x"));
    EXPECT_EQ("x", ReadStorageItem(name).text);
    EXPECT_FALSE(ReadStorageItem("a").text);
}

TEST_F(StorageBoundary, CharactersTheCodePageHasNoByteForReadAsQuestionMarks) {
    store_unpaired_surrogate("item");
    EXPECT_EQ(std::string("a?b\0?", 5), ReadStorageItem("item").text);
}

TEST_F(StorageBoundary, ItemsChangedByAnotherTabAreToldApart) {
    SetFakeStorageItem("shared", "one");
    EXPECT_FALSE(StorageItemUnchanged("shared"));  // never read here
    ReadStorageItem("shared");
    EXPECT_TRUE(StorageItemUnchanged("shared"));
    SetFakeStorageItem("shared", "two");
    EXPECT_FALSE(StorageItemUnchanged("shared"));
    ASSERT_TRUE(WriteStorageItem("shared", "three"));
    EXPECT_TRUE(StorageItemUnchanged("shared"));
    // Written again with the same text: still what this page wrote.
    SetFakeStorageItem("shared", "three");
    EXPECT_TRUE(StorageItemUnchanged("shared"));

    // Not stored, and read so: unchanged until it is stored.
    ReadStorageItem("missing");
    EXPECT_TRUE(StorageItemUnchanged("missing"));
    SetFakeStorageItem("missing", "");
    EXPECT_FALSE(StorageItemUnchanged("missing"));

    for (const StorageFault fault : {StorageFault::absent, StorageFault::thrown}) {
        SetStorageFault(fault);
        EXPECT_FALSE(StorageItemUnchanged("shared"));
        EXPECT_FALSE(FindStorageItems("", "", ""));
    }
}

TEST_F(StorageBoundary, ItemsFoundByTheirNamesAndText) {
    SetFakeStorageItem("copy-1.reg", std::string("a\0\xE6", 3));
    SetFakeStorageItem("copy-2.reg", "b");
    SetFakeStorageItem("copy-3.txt", "c");
    SetFakeStorageItem("other.reg", "d");
    struct Case {
        const char* prefix;
        const char* suffix;
        std::string text;
        std::size_t count;
        bool oneHoldsText;
    };
    const Case cases[] = {
        {"copy-", ".reg", "x", 2, false},
        {"copy-", ".reg", std::string("a\0\xE6", 3), 0, true},
        {"copy-", ".reg", "a", 2, false},
        {"copy-", "", "c", 0, true},
        {"copy-", ".reg", "c", 2, false},
        {"", ".reg", "x", 3, false},
        {"none", "", "", 0, false},
    };
    for (const Case& c : cases) {
        const auto found = FindStorageItems(c.prefix, c.suffix, c.text);
        ASSERT_TRUE(found);
        EXPECT_EQ(c.count, found->count) << c.prefix << c.suffix << c.text;
        EXPECT_EQ(c.oneHoldsText, found->oneHoldsText) << c.prefix << c.suffix << c.text;
    }
}

}  // namespace
