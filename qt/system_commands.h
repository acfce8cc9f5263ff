#pragma once
// The window menu's standard commands, numbered as Windows numbers its
// system commands, the standard entries that every such menu starts with, and
// when the platform greys each of them: what the Qt front end offers in place
// of the system's own menu. No GUI toolkit here.

#include <array>
#include <string_view>

#include "window/system_menu_command.h"

namespace windrake::qt {

// Not SC_SIZE and so on: <windows.h> has those as macros.
inline constexpr window::SystemCommand kSizeCommand = 0xF000;
inline constexpr window::SystemCommand kMoveCommand = 0xF010;
inline constexpr window::SystemCommand kMinimizeCommand = 0xF020;
inline constexpr window::SystemCommand kMaximizeCommand = 0xF030;
inline constexpr window::SystemCommand kCloseCommand = 0xF060;
inline constexpr window::SystemCommand kRestoreCommand = 0xF120;

// The platform keeps the low four bits of its own commands for itself and
// ignores them when it carries one out.
constexpr window::SystemCommand StandardCommandOf(window::SystemCommand command) { return command & 0xFFF0; }

struct MenuEntry {
    bool separator;
    window::SystemCommand command;  // 0 for a separator
    std::string_view text;  // "&" before the accelerator, a TAB before a shortcut
};

// The standard window menu, in its order.
inline constexpr std::array<MenuEntry, 7> kStandardWindowMenu{{
    {false, kRestoreCommand, "&Restore"},
    {false, kMoveCommand, "&Move"},
    {false, kSizeCommand, "&Size"},
    {false, kMinimizeCommand, "Mi&nimize"},
    {false, kMaximizeCommand, "Ma&ximize"},
    {true, 0, ""},
    {false, kCloseCommand, "&Close\tAlt+F4"},
}};

// What decides whether a standard entry is available.
struct WindowState {
    bool minimized;
    bool maximized;
    bool resizable;       // a sizing border
    bool minimizeButton;
    bool maximizeButton;
};

// The standard entries are greyed as the platform greys them: Restore only
// for a minimized or maximized window, Move and Size only in the normal state
// (Size only with a sizing border), Minimize and Maximize only with their
// title-bar button and not in that state already. Close and every entry that
// is not a standard one are always available.
constexpr bool CommandEnabled(window::SystemCommand command, const WindowState& state) {
    const bool normal = !state.minimized && !state.maximized;
    switch (command) {
        case kRestoreCommand: return !normal;
        case kMoveCommand: return normal;
        case kSizeCommand: return normal && state.resizable;
        case kMinimizeCommand: return state.minimizeButton && !state.minimized;
        case kMaximizeCommand: return state.maximizeButton && !state.maximized;
        default: return true;
    }
}

}  // namespace windrake::qt
