#pragma once
// The one text form of each setting kind: what a variable is written as, and
// how a stored text is put into the variable.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win32_api.h"
#include "settings/IniMgr.h"

namespace windrake::IniMgr {

// The variable's bytes. ERangeError for a character buffer or short text of
// Length 65535.
std::uint16_t SettingSize(const SettingDescriptor& descriptor);
// The bytes as hex digits, the last byte first; count from 1 to 4, else
// ERangeError.
std::string FormatHex(const void* bytes, int count);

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
