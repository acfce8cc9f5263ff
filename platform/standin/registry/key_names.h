#pragma once
// What a key name, a key path and a value name may be, and how names compare.
// Names match without regard to case, as in the registry; only ASCII letters
// fold, so that multi-byte texts never compare equal by accident.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32_api.h"

namespace windrake::registry {

// Limits of the registry itself; they also bound the work a damaged store
// file can cause (recursion depth, line lengths).
inline constexpr std::size_t kMaxKeyNameLength = 255;
inline constexpr std::size_t kMaxKeyDepth = 512;
inline constexpr std::size_t kMaxValueNameLength = 16383;

using KeyPath = std::vector<std::string>;

// Lower-cases ASCII letters only: the form names are compared in.
std::string FoldCase(std::string_view name);
bool SameName(std::string_view a, std::string_view b);

// A key name is 1 to 255 characters with no backslash (the separator) and no
// control character (the store's text form cannot hold one in a key line).
bool IsValidKeyName(std::string_view name);
// A value name is up to 16383 characters with no control character; the
// empty name is the key's unnamed value.
bool IsValidValueName(std::string_view name);

struct SubKeySplit {
    LONG status = ERROR_SUCCESS;
    KeyPath parts;
};

// Splits a caller's subkey text at backslashes. Null or empty means the key
// itself. A leading backslash is refused; doubled and trailing backslashes
// add no level. `baseDepth` is the depth of the key the text is relative to.
SubKeySplit SplitSubKey(const char* subKey, std::size_t baseDepth);

}  // namespace windrake::registry
