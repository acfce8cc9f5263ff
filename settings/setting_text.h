#pragma once
// The one text form of each setting kind: what a variable is written as, and
// how a stored text is put into the variable.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/IniMgr.h"
#include "settings/win32_api.h"

namespace windrake::IniMgr {

bool IsKnownKind(std::uint16_t kind);
bool IsIntegerKind(std::uint16_t kind);

// Capacity of the text buffer, terminator included, for the storage read and
// for the storage write.
DWORD ReadCapacity(const SettingDescriptor& descriptor);
DWORD WriteCapacity(const SettingDescriptor& descriptor);

// The variable's text, or nothing for a kind without a text form.
std::optional<std::string> VariableText(const SettingDescriptor& descriptor);

// Puts a found text into the variable. False when a number text does not
// parse or its value does not fit the variable; the variable then holds what
// the parser gave, or is untouched when nothing could be stored.
bool StoreText(const SettingDescriptor& descriptor, std::string_view text);

}  // namespace windrake::IniMgr
