// MessageBoxA as the settings unit calls it, run headless: every box is
// answered by the watch, returns IDOK, and is recorded once, in order.

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "platform/win32_api.h"
#include "tests/support/message_box_watch.h"
#include "tests/support/running_under_wine.h"

namespace windrake::testing {
namespace {

struct BoxCase {
    const char* caption;
    const char* text;
    UINT type;
};

// Two equal boxes in a row, as one box per failed setting gives: the second
// must not be lost or taken for the first.
const BoxCase kBoxes[] = {
    {"INI MANAGER", "INI MANAGER ERROR: Use SetApplicationName(<name>) to set application name!",
     MB_OK},
    {"Error accessing REGEDIT", "Unable to create key in registration database", MB_OK},
    {"Error accessing REGEDIT", "Unable to create key in registration database", MB_OK},
    {"windrake", "Floating point overflow.", MB_OK | MB_ICONERROR},
    {"Application Error", "", MB_OK | MB_ICONERROR | MB_TASKMODAL},
};

TEST(MessageBoxWatch, AnswersEveryBoxInOrder) {
    MessageBoxWatch watch;
    std::vector<ShownMessageBox> expected;
    for (const BoxCase& box : kBoxes) {
        EXPECT_EQ(MessageBoxA(nullptr, box.text, box.caption, box.type), IDOK) << box.caption;
        expected.push_back({box.caption, box.text});
    }
    EXPECT_EQ(watch.Answered(), expected);
}

TEST(MessageBoxWatch, AnswersABoxOfAnotherThread) {
    MessageBoxWatch watch;
    int result = 0;
    std::thread shower([&] { result = MessageBoxA(nullptr, "from a thread", "Windrake", MB_OK); });
    shower.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(watch.Answered(), (std::vector<ShownMessageBox>{{"Windrake", "from a thread"}}));
}

// scripts/test-windows runs the Windows tests with WINEPREFIX set; nothing
// else sets it inside a Windows process.
TEST(Platform, WineIsRecognised) {
#ifdef _WIN32
    EXPECT_EQ(RunningUnderWine(), std::getenv("WINEPREFIX") != nullptr);
#else
    EXPECT_FALSE(RunningUnderWine());
#endif
}

}  // namespace
}  // namespace windrake::testing
