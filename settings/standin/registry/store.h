#pragma once
// The store behind the registry calls of this folder: the text of one root
// key's store in the REGEDIT4 form, found, read whole and changed whole. Each
// platform keeps it where it can: in a file of the user's configuration
// directory (settings/posix/registry/store_file.h), or in a web page's
// storage (settings/browser/local_storage_store.cpp).

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "settings/standin/registry/reg_file_format.h"
#include "settings/win32_api.h"

namespace windrake::registry {

// A store beyond this size is not read, and a change that would make it
// larger is refused.
inline constexpr std::size_t kMaxStoreBytes = 16u * 1024u * 1024u;

struct StoreLocation {
    std::string rootName;   // "HKEY_CURRENT_USER"
    std::string directory;  // ".../windrake/registry"
    std::string file;       // ".../windrake/registry/HKEY_CURRENT_USER.reg"
};

// None when the platform has no place for it (in files: neither
// XDG_CONFIG_HOME, HOME nor the password database names a directory).
std::optional<StoreLocation> LocateStore(std::string_view rootName);

struct LoadedStore {
    LONG status = ERROR_SUCCESS;
    // Shared with the store kept in memory; never null.
    std::shared_ptr<const ParsedStore> content;
};

// A missing file is an empty store. A file that cannot be opened gives its
// error; one that cannot be parsed gives what could be read, marked damaged.
LoadedStore LoadStore(const StoreLocation& location);

// Applies `change` to the current content under the store's lock and writes
// the result, unless the change fails or reports that nothing changed. A lock
// that another process keeps for more than a few seconds fails the change
// with ERROR_LOCK_VIOLATION, as a full disk fails it with ERROR_DISK_FULL.
// `change` may run more than once, each time on the store as read afresh.
using StoreChange = std::function<LONG(RegistryKey& root, bool& changed)>;
LONG ChangeStore(const StoreLocation& location, const StoreChange& change);

}  // namespace windrake::registry
