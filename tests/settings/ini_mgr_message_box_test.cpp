// The two message boxes of the settings unit, as the user meets them on
// every platform: real boxes on Windows (answered by the watch, since the
// runs are headless), the program's handler elsewhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "settings/IniMgr.h"
#include "tests/support/message_box_watch.h"
#include "tests/support/registry_area.h"

namespace {

namespace IniMgr = windrake::IniMgr;
using windrake::testing::MessageBoxWatch;
using windrake::testing::ShownMessageBox;

const ShownMessageBox kNoNameBox{
    "INI MANAGER", "INI MANAGER ERROR: Use SetApplicationName(<name>) to set application name!"};
const ShownMessageBox kCreateKeyBox{"Error accessing REGEDIT",
                                    "Unable to create key in registration database"};

// The end of the program is seen from another process, which WebAssembly
// under node cannot start.
#if GTEST_HAS_DEATH_TEST
MessageBoxWatch* haltWatch = nullptr;

// Runs once exit() has begun: what the user was shown before the end.
void ReportAnsweredBoxes() {
    for (const ShownMessageBox& box : haltWatch->Answered()) {
        std::fprintf(stderr, "answered %s: %s\n", box.caption.c_str(), box.text.c_str());
    }
}

TEST(IniMgrMessageBoxDeathTest, NoApplicationNameShowsTheBoxThenEndsWithStatus0) {
    EXPECT_EXIT(
        {
            haltWatch = new MessageBoxWatch;  // lives until the process ends
            std::atexit(ReportAnsweredBoxes);
            IniMgr::Start();
            std::int32_t variable = 0;
            IniMgr::RegisterSetting("Parameters", "Language", IniMgr::ikInt32, &variable,
                                    &variable, 0);
            std::abort();  // the rest of start-up must not run
        },
        testing::ExitedWithCode(0),
        "^answered INI MANAGER: INI MANAGER ERROR: Use SetApplicationName\\(<name>\\) to set "
        "application name!\n$");
}
#endif

class IniMgrMessageBoxTest : public testing::Test {
protected:
    void SetUp() override { IniMgr::Start(); }
    void TearDown() override {
        IniMgr::Start();
        IniMgr::UseNamedValues = false;
    }
    RegistryArea area;
};

// A key path that starts with a backslash is refused by the registry, so no
// key of the path can be created.
void DeclareTwoUnderARefusedBase(std::int32_t& first, std::int32_t& second) {
    IniMgr::SetRegistryBase(IniMgr::RegistryRootKey::CurrentUser, "\\Software\\Orvel");
    IniMgr::SetApplicationName("Windrake");
    IniMgr::RegisterSetting("Parameters", "First", IniMgr::ikInt32, &first, &first, 0);
    IniMgr::RegisterSetting("Parameters", "Second", IniMgr::ikInt32, &second, &second, 0);
}

TEST_F(IniMgrMessageBoxTest, LegacyKeyThatCannotBeCreatedShowsOneBoxPerSetting) {
    MessageBoxWatch watch;
    std::int32_t first = 1;
    std::int32_t second = 2;
    DeclareTwoUnderARefusedBase(first, second);
    EXPECT_TRUE(watch.Answered().empty()) << "reading shows nothing";
    IniMgr::SaveAllSettings();
    EXPECT_EQ(watch.Answered(), (std::vector<ShownMessageBox>{kCreateKeyBox, kCreateKeyBox}));
}

TEST_F(IniMgrMessageBoxTest, NamedValuesThatCannotBeWrittenShowNothing) {
    MessageBoxWatch watch;
    IniMgr::UseNamedValues = true;
    std::int32_t first = 1;
    std::int32_t second = 2;
    DeclareTwoUnderARefusedBase(first, second);
    IniMgr::SaveAllSettings();
    EXPECT_TRUE(watch.Answered().empty());
}

}  // namespace
