// The registry store in the page's localStorage: the parameters kept in the
// desktop store's text form, the failures a browser's storage can have,
// damaged items and values, read as the desktop reads its store file, each
// damaged item kept whole before it is replaced, and the values another tab
// stores meanwhile.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "languages/language_table.h"
#include "platform/standin/storage_platform.h"
#include "platform/win32_api.h"
#include "settings/IniMgr.h"
#include "settings/registry_key_holder.h"
#include "tests/platform/browser/fake_storage.h"
#include "tests/support/message_box_watch.h"
#include "tests/window/fake_controls.h"
#include "window/main_form_behaviour.h"

namespace {

namespace IniMgr = windrake::IniMgr;
using namespace std::string_literals;
using windrake::RegistryKeyHolder;
using windrake::testing::ClearFakeStorage;
using windrake::testing::FakeStorageItem;
using windrake::testing::FakeStorageItemUtf8;
using windrake::testing::MessageBoxWatch;
using windrake::testing::SetFakeStorageItem;
using windrake::testing::SetFakeStorageItemUtf8;
using windrake::testing::SetStorageFault;
using windrake::testing::SetStorageQuota;
using windrake::testing::StorageFault;
using windrake::window::MainFormBehaviour;
using windrake::window::Control;
using windrake::window::testing::FakeControls;

constexpr char kStoreItem[] = "windrake/registry/HKEY_CURRENT_USER.reg";
// Where the edition before kept its one copy of a damaged item.
constexpr char kEarlierDamagedCopyItem[] = "windrake/registry/HKEY_CURRENT_USER.damaged.reg";
constexpr char kParametersKey[] = "[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake\\Parameters]\r\n";

// A store text with the parameters' key and these value lines.
std::string StoreText(const std::string& values) {
    return std::string("REGEDIT4\r\n\r\n") + kParametersKey + values;
}

// The same as the registry calls write it: every key on the way listed, a
// blank line after each.
std::string WrittenStoreText(const std::string& values) {
    return "REGEDIT4\r\n\r\n"
           "[HKEY_CURRENT_USER\\Software]\r\n\r\n"
           "[HKEY_CURRENT_USER\\Software\\Orvel]\r\n\r\n"
           "[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake]\r\n\r\n" +
           std::string(kParametersKey) + values + "\r\n";
}

// What the window shows after its creation.
struct Shown {
    int language;
    std::string capacity;
    std::string diameter;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.language << " \"" << shown.capacity << "\" \"" << shown.diameter << "\"";
}

const Shown kStartValues{0, "100", "0.40"};

// One run of the program: the window created over the store, what the user
// does, the close, and the settings unit's shutdown.
Shown RunProgram(const std::function<void(FakeControls&)>& user = {}) {
    IniMgr::Start();
    FakeControls controls;
    MainFormBehaviour behaviour(controls);
    behaviour.FormCreate();
    const Shown shown{controls.language, controls.Text(Control::edKapacitet),
                      controls.Text(Control::edDiameter)};
    if (user) user(controls);
    bool canClose = false;
    behaviour.FormCloseQuery(canClose);
    IniMgr::Shutdown();
    return shown;
}

void Type(FakeControls& controls, int language, const char* capacity, const char* diameter) {
    controls.language = language;
    controls.texts[Control::edKapacitet] = capacity;
    controls.texts[Control::edDiameter] = diameter;
}

// The texts of the damaged items' copies, in the order of their names.
std::vector<std::string> DamagedCopies() {
    std::vector<std::string> copies;
    for (const std::string& name : windrake::testing::FakeStorageItemNames()) {
        if (name.starts_with("windrake/registry/HKEY_CURRENT_USER.damaged")) {
            copies.push_back(FakeStorageItem(name).value_or("(gone)"));
        }
    }
    return copies;
}

class BrowserStore : public testing::Test {
protected:
    void SetUp() override { ClearFakeStorage(); }
    void TearDown() override { ClearFakeStorage(); }
};

TEST_F(BrowserStore, KeepsTheParametersAsTheDesktopStoreFileHoldsThem) {
    EXPECT_EQ(kStartValues, RunProgram([](FakeControls& c) { Type(c, 1, "200", "0.333"); }));
    EXPECT_EQ(WrittenStoreText("\"Language\"=dword:00000001\r\n"
                               "\"Capacity\"=dword:000000c8\r\n"
                               "\"Diameter\"=\" 3.33000000000000E-0001\"\r\n"),
              FakeStorageItem(kStoreItem));
    EXPECT_EQ((Shown{1, "200", "0.33"}), RunProgram());
}

TEST_F(BrowserStore, StorageThatCannotBeReachedKeepsNothingAndSaysNothing) {
    for (const StorageFault fault : {StorageFault::absent, StorageFault::thrown}) {
        const std::string stored = StoreText("\"Language\"=dword:00000001\r\n");
        SetFakeStorageItem(kStoreItem, stored);
        SetStorageFault(fault);
        MessageBoxWatch boxes;
        EXPECT_EQ(kStartValues, RunProgram([](FakeControls& c) { Type(c, 1, "7", "0.2"); }));
        EXPECT_TRUE(boxes.Answered().empty());
        SetStorageFault(StorageFault::none);
        EXPECT_EQ(stored, FakeStorageItem(kStoreItem));
    }
}

TEST_F(BrowserStore, FullStorageIsReadButKeepsNoChange) {
    const std::string stored = StoreText("\"Language\"=dword:00000001\r\n"
                                         "\"Capacity\"=dword:00000032\r\n");
    SetFakeStorageItem(kStoreItem, stored);
    SetStorageFault(StorageFault::full);
    MessageBoxWatch boxes;
    EXPECT_EQ((Shown{1, "50", "0.40"}),
              RunProgram([](FakeControls& c) { Type(c, 0, "7", "0.2"); }));
    EXPECT_TRUE(boxes.Answered().empty());
    EXPECT_EQ(stored, FakeStorageItem(kStoreItem));
}

TEST_F(BrowserStore, ItemsAreReadAsTheDesktopReadsTheSameFile) {
    const std::string texts[] = {
        // A NUL starts a line: that line is damaged, the rest is read.
        StoreText("\"Language\"=dword:00000001\r\n\0\"Capacity\"=dword:000000fa\r\n"
                  "\"Diameter\"=\"0.3\"\r\n"s),
        // A NUL inside a value, bytes beyond ASCII, a byte no character is
        // given to by the code page, a lone CR.
        StoreText("\"Note\"=\"a\0\xE6\x81\xFF\"\r\n\"Other\"=\"x\ry\"\r\n"s),
    };
    for (const std::string& text : texts) {
        SetFakeStorageItem(kStoreItem, text);
        const auto location = windrake::registry::LocateStore("HKEY_CURRENT_USER");
        ASSERT_TRUE(location);
        EXPECT_TRUE(windrake::registry::LoadStore(*location).content->root ==
                    windrake::registry::ParseRegText(text, "HKEY_CURRENT_USER").root);
    }
    SetFakeStorageItem(kStoreItem, texts[0]);
    EXPECT_EQ((Shown{1, "100", "0.30"}), RunProgram());
}

TEST_F(BrowserStore, EachDifferentDamagedItemIsKeptWholeBeforeItIsReplacedFiveAtMost) {
    const auto damaged = [](char n) {
        return StoreText("\"Capacity\"=dword:0000000"s + n + "\r\ndamage \0"s + n + "\r\n");
    };
    // The edition before kept the first as its one copy: it counts.
    SetFakeStorageItem(kEarlierDamagedCopyItem, damaged('0'));
    std::vector<std::string> kept{damaged('0')};
    for (const char n : {'0', '1', '1', '2', '3', '4'}) {
        SetFakeStorageItem(kStoreItem, damaged(n));
        EXPECT_EQ((Shown{0, std::string(1, n), "0.40"}), RunProgram()) << n;
        if (std::find(kept.begin(), kept.end(), damaged(n)) == kept.end()) {
            kept.push_back(damaged(n));
        }
        std::vector<std::string> copies = DamagedCopies();
        std::sort(copies.begin(), copies.end());
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, copies) << n;
        EXPECT_EQ(WrittenStoreText("\"Capacity\"=dword:0000000"s + n +
                                   "\r\n\"Language\"=dword:00000000\r\n"
                                   "\"Diameter\"=\" 4.00000000000000E-0001\"\r\n"),
                  FakeStorageItem(kStoreItem)) << n;
    }
    // A sixth different damage is neither copied nor replaced; its values
    // are read all the same.
    SetFakeStorageItem(kStoreItem, damaged('5'));
    EXPECT_EQ((Shown{0, "5", "0.40"}),
              RunProgram([](FakeControls& c) { Type(c, 1, "7", "0.2"); }));
    EXPECT_EQ(damaged('5'), FakeStorageItem(kStoreItem));
    EXPECT_EQ(5u, DamagedCopies().size());
}

TEST_F(BrowserStore, DamagedItemWhoseCopyDoesNotFitStaysAsItIs) {
    const std::string damaged = StoreText("\"Language\"=dword:00000001\r\n"
                                          "\"Capacity\"=dword:00000032\r\n" +
                                          std::string(1000, 'x') + "\r\n");
    SetFakeStorageItem(kStoreItem, damaged);
    // Room for the item and a little more, not for a copy beside it.
    SetStorageQuota(std::string(kStoreItem).size() + damaged.size() + 200);
    MessageBoxWatch boxes;
    EXPECT_EQ((Shown{1, "50", "0.40"}),
              RunProgram([](FakeControls& c) { Type(c, 0, "7", "0.2"); }));
    EXPECT_TRUE(boxes.Answered().empty());
    EXPECT_EQ(damaged, FakeStorageItem(kStoreItem));
    EXPECT_TRUE(DamagedCopies().empty());

    // With room for it, the copy is kept and the item replaced.
    SetStorageQuota(std::nullopt);
    EXPECT_EQ((Shown{1, "50", "0.40"}),
              RunProgram([](FakeControls& c) { Type(c, 0, "7", "0.2"); }));
    EXPECT_EQ(std::vector<std::string>{damaged}, DamagedCopies());
    EXPECT_EQ((Shown{0, "7", "0.20"}), RunProgram());
}

TEST_F(BrowserStore, WhatAnotherTabStoredMeanwhileIsKept) {
    EXPECT_EQ(kStartValues, RunProgram([](FakeControls& c) { Type(c, 1, "200", "0.33"); }));
    // Another tab of the page stores the item anew: its values and its own.
    SetFakeStorageItem(kStoreItem, StoreText("\"Language\"=dword:00000000\r\n"
                                             "\"Note\"=\"another tab's\"\r\n"));
    EXPECT_EQ((Shown{0, "100", "0.40"}),
              RunProgram([](FakeControls& c) { Type(c, 0, "300", "0.40"); }));
    const std::string stored = FakeStorageItem(kStoreItem).value_or("");
    EXPECT_NE(std::string::npos, stored.find("\"Note\"=\"another tab's\"")) << stored;
    EXPECT_NE(std::string::npos, stored.find("\"Capacity\"=dword:0000012c")) << stored;
}

TEST_F(BrowserStore, DamagedValuesReadAsOnTheDesktop) {
    struct Case {
        std::string values;
        Shown shown;
    };
    // The first index the drop-down has no item for.
    char beyondTheItems[40];
    std::snprintf(beyondTheItems, sizeof beyondTheItems, "\"Language\"=dword:%08zx\r\n",
                  windrake::kLanguages.size());
    const Case cases[] = {
        // A text that is no number gives what its parse gave.
        {"\"Diameter\"=\"abc\"\r\n", {0, "100", "0.00"}},
        {"\"Diameter\"=\"0,40\"\r\n", {0, "100", "0.00"}},
        // Beyond the double range: the start value, rewritten at the save.
        {"\"Diameter\"=\"1e400\"\r\n", {0, "100", "0.40"}},
        // A value of the wrong type or size reads as not stored.
        {"\"Diameter\"=dword:00000001\r\n", {0, "100", "0.40"}},
        {"\"Language\"=\"1\"\r\n", {0, "100", "0.40"}},
        {"\"Capacity\"=hex(4):c8,00\r\n", {0, "100", "0.40"}},
        // A language beyond the items selects none.
        {beyondTheItems, {-1, "100", "0.40"}},
        {"\"Capacity\"=dword:fffffffb\r\n", {0, "-5", "0.40"}},
    };
    for (const Case& c : cases) {
        SetFakeStorageItem(kStoreItem, StoreText(c.values));
        EXPECT_EQ(c.shown, RunProgram()) << c.values;
    }
}

TEST_F(BrowserStore, TextsBeyondAsciiAreKeptAsTheirCharacters) {
    const auto setText = [](const char* text) {
        RegistryKeyHolder key;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Orvel", 0, nullptr,
                                                 REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                                 nullptr, key.Out(), nullptr));
        ASSERT_EQ(ERROR_SUCCESS,
                  RegSetValueExA(key.Get(), "Note", 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(text),
                                 static_cast<DWORD>(std::string(text).size() + 1)));
    };
    const auto getText = []() -> std::string {
        RegistryKeyHolder key;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orvel", 0, KEY_READ, key.Out()) !=
            ERROR_SUCCESS) {
            return "(no key)";
        }
        char data[64] = {};
        DWORD size = sizeof data - 1;
        DWORD type = REG_NONE;
        if (RegQueryValueExA(key.Get(), "Note", nullptr, &type, reinterpret_cast<BYTE*>(data),
                             &size) != ERROR_SUCCESS) {
            return "(no value)";
        }
        return data;
    };

    setText("\xC6\xF8 \x80 \xA9");
    const std::optional<std::string> utf8 = FakeStorageItemUtf8(kStoreItem);
    ASSERT_TRUE(utf8);
    EXPECT_NE(std::string::npos, utf8->find("\"Note\"=\"Æø € ©\""));
    EXPECT_EQ("\xC6\xF8 \x80 \xA9", getText());

    // Edited in the browser's own tools: characters of the code page come back
    // as their bytes, others as "?".
    SetFakeStorageItemUtf8(kStoreItem,
                           "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Orvel]\r\n"
                           "\"Note\"=\"Øre 中\"\r\n");
    EXPECT_EQ("\xD8re ?", getText());
}

}  // namespace
