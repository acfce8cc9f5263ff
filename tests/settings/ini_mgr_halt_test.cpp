// A declaration without an application name ends the program: one message
// box, the shutdown of what was started (the settings unit last), status 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/standin/message_box.h"
#include "settings/IniMgr.h"
#include "settings/program_halt.h"

namespace {

namespace IniMgr = windrake::IniMgr;

const char kMessageOnStderr[] =
    "INI MANAGER: INI MANAGER ERROR: Use SetApplicationName\\(<name>\\) to set application "
    "name!";

std::int32_t variable = 0;
const std::int32_t kDefault = 0;

void Declare() {
    IniMgr::RegisterSetting("Parameters", "Language", IniMgr::ikInt32, &variable, &kDefault, 0);
}

// Runs after exit() has begun, so it sees what the settings unit's shutdown left.
void ReportSettingsState() {
    std::fprintf(stderr, "[saved=%d name=%s base=%s]\n", IniMgr::SettingsSaved() ? 1 : 0,
                 IniMgr::ApplicationName() != nullptr ? "set" : "none",
                 IniMgr::RegistryBase() != nullptr ? "set" : "none");
}

TEST(IniMgrHaltDeathTest, DeclarationBeforeAnyNameEndsTheProgramWithStatus0) {
    EXPECT_EXIT(
        {
            IniMgr::Start();
            Declare();
            std::abort();  // the rest of start-up must not run
        },
        testing::ExitedWithCode(0), kMessageOnStderr);
}

TEST(IniMgrHaltDeathTest, DeclarationAfterSaveAllSettingsEndsTheProgram) {
    EXPECT_EXIT(
        {
            IniMgr::Start();
            IniMgr::SetApplicationName("never-written");
            IniMgr::SaveAllSettings();
            Declare();
            std::abort();
        },
        testing::ExitedWithCode(0), kMessageOnStderr);
}

TEST(IniMgrHaltDeathTest, BoxThenOtherUnitsThenSettingsUnitThenExit) {
    EXPECT_EXIT(
        {
            IniMgr::Start();
            IniMgr::SetRegistryBase(IniMgr::RegistryRootKey::CurrentUser, "Software\\Orvel");
            std::atexit(ReportSettingsState);
            windrake::SetMessageBoxHandler(
                [](HWND owner, const char* text, const char* caption, UINT type) {
                    std::fprintf(stderr, "[box owner=%s type=%u caption=%s text=%s]\n",
                                 owner == nullptr ? "none" : "set", type, caption, text);
                    return IDOK;
                });
            windrake::SetOtherUnitsShutdown([] {
                std::fprintf(stderr, "[others: saved=%d]\n", IniMgr::SettingsSaved() ? 1 : 0);
            });
            Declare();
            std::abort();
        },
        testing::ExitedWithCode(0),
        "\\[box owner=none type=0 caption=INI MANAGER text=INI MANAGER ERROR: Use "
        "SetApplicationName\\(<name>\\) to set application name!\\]\n"
        "\\[others: saved=0\\]\n"
        "\\[saved=1 name=none base=none\\]");
}

}  // namespace
