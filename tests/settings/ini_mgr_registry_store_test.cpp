// The settings unit over our own registry store: what a first run leaves in
// the store file, and the message a legacy key that cannot be created brings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/standin/message_box.h"
#include "platform/win32_api.h"
#include "settings/IniMgr.h"
#include "tests/support/registry_area.h"

namespace {

namespace IniMgr = windrake::IniMgr;

std::filesystem::path StoreFile(const RegistryArea& area) {
    return std::filesystem::path(area.ConfigDirectory()) / "windrake" / "registry" /
           "HKEY_CURRENT_USER.reg";
}

struct ShownBox {
    std::string text;
    std::string caption;
    UINT type;
    bool owned;
};

// Records every message box instead of showing it.
class RecordedBoxes {
public:
    RecordedBoxes() {
        previous_ = windrake::SetMessageBoxHandler(
            [this](HWND owner, const char* text, const char* caption, UINT type) {
                shown.push_back({text, caption, type, owner != nullptr});
                return IDOK;
            });
    }
    ~RecordedBoxes() { windrake::SetMessageBoxHandler(previous_); }
    RecordedBoxes(const RecordedBoxes&) = delete;
    RecordedBoxes& operator=(const RecordedBoxes&) = delete;

    std::vector<ShownBox> shown;

private:
    windrake::MessageBoxHandler previous_;
};

class IniMgrRegistryStoreTest : public testing::Test {
protected:
    void SetUp() override { IniMgr::Start(); }
    void TearDown() override { IniMgr::Start(); }
    RegistryArea area;
};

TEST_F(IniMgrRegistryStoreTest, AFirstRunWithTheStartUpValuesLeavesTheseLines) {
    IniMgr::UseNamedValues = true;
    IniMgr::SetRegistryBase(IniMgr::RegistryRootKey::CurrentUser, "Software\\Orvel");
    IniMgr::SetApplicationName("Windrake");
    std::int32_t language = 0;
    std::int32_t capacity = 100;
    double diameter = 0.4;
    IniMgr::RegisterSetting("Parameters", "Language", IniMgr::ikInt32, &language, &language, 0);
    IniMgr::RegisterSetting("Parameters", "Capacity", IniMgr::ikInt32, &capacity, &capacity, 0);
    IniMgr::RegisterSetting("Parameters", "Diameter", IniMgr::ikFloat64, &diameter, &diameter, 0);
    IniMgr::Shutdown();

    std::ifstream file(StoreFile(area), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::string expected =
        "\r\n[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake\\Parameters]\r\n"
        "\"Language\"=dword:00000000\r\n"
        "\"Capacity\"=dword:00000064\r\n"
        "\"Diameter\"=\" 4.00000000000000E-0001\"\r\n"
        "\r\n";
    ASSERT_GE(text.str().size(), expected.size());
    EXPECT_EQ(text.str().substr(0, 10), "REGEDIT4\r\n");
    EXPECT_EQ(text.str().substr(text.str().size() - expected.size()), expected);
}

TEST_F(IniMgrRegistryStoreTest, ALegacyKeyThatCannotBeCreatedBringsOneMessagePerSetting) {
    // A directory where the store file belongs: nothing can be written, even
    // by root.
    std::filesystem::create_directories(StoreFile(area));
    RecordedBoxes boxes;
    IniMgr::SetRegistryBase(IniMgr::RegistryRootKey::CurrentUser, "Software\\Orvel");
    IniMgr::SetApplicationName("Windrake");
    std::int32_t first = 1;
    std::int32_t second = 2;
    IniMgr::RegisterSetting("Parameters", "First", IniMgr::ikInt32, &first, &first, 0);
    IniMgr::RegisterSetting("Parameters", "Second", IniMgr::ikInt32, &second, &second, 0);
    IniMgr::SaveAllSettings();

    ASSERT_EQ(boxes.shown.size(), 2u);
    for (const ShownBox& box : boxes.shown) {
        EXPECT_EQ(box.text, "Unable to create key in registration database");
        EXPECT_EQ(box.caption, "Error accessing REGEDIT");
        EXPECT_EQ(box.type, MB_OK);
        EXPECT_FALSE(box.owned);
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(IniMgrRegistryStoreTest, NamedValuesThatCannotBeWrittenAreSilent) {
    std::filesystem::create_directories(StoreFile(area));
    RecordedBoxes boxes;
    IniMgr::UseNamedValues = true;
    IniMgr::SetRegistryBase(IniMgr::RegistryRootKey::CurrentUser, "Software\\Orvel");
    IniMgr::SetApplicationName("Windrake");
    std::int32_t value = 1;
    IniMgr::RegisterSetting("Parameters", "Value", IniMgr::ikInt32, &value, &value, 0);
    IniMgr::SaveAllSettings();
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
