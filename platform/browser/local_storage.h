#pragma once
// The page's localStorage, item by item: synchronous, as the settings unit
// needs. A browser may have no storage for a page at all (disabled, a
// blocked origin), may throw on any access (some private windows) and throws
// when a write does not fit; each of these is a plain failure here, so the
// program goes on without keeping anything.

#include <optional>
#include <string>
#include <string_view>

namespace windrake::browser {

struct StorageItem {
    bool available = false;          // false: no storage, or it threw
    std::optional<std::string> text;  // none when the item is not stored
};

// Names and texts are single-byte texts, stored as their UTF-8.
StorageItem ReadStorageItem(std::string_view name);
// False when the storage is missing, refuses the write or throws.
bool WriteStorageItem(std::string_view name, std::string_view text);

}  // namespace windrake::browser
