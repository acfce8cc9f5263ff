#pragma once
// The registry storage's two steps, which ReadSetting and WriteSetting call
// while a registry base is set.

#include "settings/IniMgr.h"

namespace windrake::IniMgr {

// Leaves in the buffer either the not-found mark or a stored text of at most
// capacity - 1 characters, zero-terminated.
void ReadRegistryValue(const SettingDescriptor& descriptor, char* buffer, DWORD capacity);

// Stores the zero-terminated text that WriteSetting made for the descriptor.
void WriteRegistryValue(const SettingDescriptor& descriptor, const char* text);

}  // namespace windrake::IniMgr
