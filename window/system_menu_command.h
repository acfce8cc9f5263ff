#pragma once
// The program's own entry on the window menu (GetSystemMenu's): its command
// value, its text and where it goes. The same on every platform and in every
// language.

#include <cstdint>
#include <string_view>

#include "windrake/version.h"

namespace windrake::window {

// The command value that WM_SYSCOMMAND carries (its WPARAM).
using SystemCommand = std::uintptr_t;

inline constexpr SystemCommand kAboutCommand = 100;
inline constexpr std::string_view kAboutItemText = "&About " WINDRAKE_PRODUCT_NAME "...";
// After the seven standard entries: a separator, then the About item.
inline constexpr int kAboutSeparatorPosition = 7;
inline constexpr int kAboutItemPosition = 8;

// Only the low 16 bits name the About command; whatever lies above them is
// not looked at.
constexpr bool IsAboutCommand(SystemCommand command) {
    return (command & 0xFFFF) == kAboutCommand;
}

}  // namespace windrake::window
