// The stand-in's MessageBoxA: with no handler the box is a line on stderr,
// otherwise it is the handler's to show and to answer.
#include <gtest/gtest.h>

#include <string>

#include "platform/standin/message_box.h"
#include "platform/win32_api.h"

namespace {

TEST(UserInterfaceLayer, MessageBoxGoesToTheHandlerOrToStderr) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(nullptr, "text", "Caption", MB_OK), IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Caption: text\n");

    std::string seen;
    auto previous = windrake::SetMessageBoxHandler(
        [&seen](HWND, const char* text, const char* caption, UINT type) {
            seen = std::string(caption) + "|" + text + "|" + std::to_string(type);
            return 7;
        });
    EXPECT_FALSE(previous);
    EXPECT_EQ(MessageBoxA(nullptr, "t", "c", MB_ICONERROR), 7);
    EXPECT_EQ(seen, "c|t|16");
    windrake::SetMessageBoxHandler({});
}

}  // namespace
