#pragma once
// The registry storage's steps, which ReadSetting and WriteSetting call while
// a registry base is set. UseNamedValues chooses the layout each time they run.

#include <optional>
#include <string>

#include "platform/win32_api.h"
#include "settings/IniMgr.h"

namespace windrake::IniMgr {

// The longest key path the unit builds; a longer one is neither read nor
// written.
inline constexpr std::size_t kMaxKeyPathLength = 254;

// RegistryBase\ApplicationName\Section, and \Key in the legacy layout.
std::string BuildKeyPath(const SettingDescriptor& descriptor);

// REG_DWORD for the integer and boolean kinds, REG_SZ for the rest.
DWORD RegistryValueType(std::uint16_t kind);

// The stored text, cut to at most capacity - 1 characters; nothing when the
// setting is not stored or not readable as the descriptor's kind.
std::optional<std::string> ReadRegistryValue(const SettingDescriptor& descriptor, DWORD capacity);

// Stores the zero-terminated text that WriteSetting made for the descriptor;
// true when the registry took it.
bool WriteRegistryValue(const SettingDescriptor& descriptor, const char* text);

}  // namespace windrake::IniMgr
