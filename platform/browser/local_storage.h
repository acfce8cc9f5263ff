#pragma once
// The page's localStorage, item by item: synchronous, as the settings unit
// needs. A browser may have no storage for a page at all (disabled, a
// blocked origin), may throw on any access (some private windows) and throws
// when a write does not fit; each of these is a plain failure here, so the
// program goes on without keeping anything.
//
// Other tabs of the page's origin share the storage and may change any item
// between two of this page's events; StorageItemUnchanged tells whether one
// did, without carrying the item's text across.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace windrake::browser {

struct StorageItem {
    bool available = false;          // false: no storage, or it threw
    std::optional<std::string> text;  // none when the item is not stored
};

// Names and texts are single-byte texts, stored as their characters; every
// byte crosses, a NUL included.
StorageItem ReadStorageItem(std::string_view name);
// False when the storage is missing, refuses the write or throws.
bool WriteStorageItem(std::string_view name, std::string_view text);

// True while the item holds what this page last read or wrote there through
// the two functions above; false when it never did, or when the storage
// cannot be asked.
bool StorageItemUnchanged(std::string_view name);

// The items whose names start with `prefix` and end with `suffix`: how many
// there are, and whether one of them holds `text`; none when the storage
// cannot be asked. Their texts are compared where they are, not carried
// across.
struct ItemsFound {
    std::size_t count = 0;
    bool oneHoldsText = false;
};
std::optional<ItemsFound> FindStorageItems(std::string_view prefix, std::string_view suffix,
                                           std::string_view text);

}  // namespace windrake::browser
