// CharLowerA as Windows lowers single-byte texts: by the Windows-1252 code
// page, not by the C library's locale.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/win32_api.h"

namespace {

TEST(UserInterfaceLayer, CharLowerAFollowsWindows1252) {
    std::string text = "ABC xyz \xC0\xC6\xD0\xD7\xDE\xDF \x8A\x8C\x8E\x9F \xE0";
    CharLowerA(text.data());
    EXPECT_EQ(text, "abc xyz \xE0\xE6\xF0\xD7\xFE\xDF \x9A\x9C\x9E\xFF \xE0");
    // A character in place of the pointer comes back lowered as a character.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(CharLowerA(reinterpret_cast<LPSTR>('Q'))),
              static_cast<std::uintptr_t>('q'));
}

}  // namespace
