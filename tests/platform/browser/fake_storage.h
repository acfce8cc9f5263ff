#pragma once
// The fake localStorage of the test programs under node
// (fake_local_storage.js): its items seen and set directly, beside what the
// registry calls do, as another tab of the page would; and the failures a
// browser's storage can have.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace windrake::testing {

enum class StorageFault {
    none,
    absent,  // no storage at all
    thrown,  // every access throws
    full,    // every write throws, reads work
};

void SetStorageFault(StorageFault fault);
// Writes that would make the items' names and texts longer than this many
// characters throw, as a browser's full quota does; none: no quota.
void SetStorageQuota(std::optional<std::size_t> characters);
// Empties the storage and ends any fault and quota.
void ClearFakeStorage();
// Single-byte texts, held as their characters by the storage.
std::optional<std::string> FakeStorageItem(std::string_view name);
void SetFakeStorageItem(std::string_view name, std::string_view text);
// Every item's name, in order.
std::vector<std::string> FakeStorageItemNames();
// The item's text as JavaScript holds it, in UTF-8.
std::optional<std::string> FakeStorageItemUtf8(std::string_view name);
void SetFakeStorageItemUtf8(std::string_view name, std::string_view utf8);

}  // namespace windrake::testing
