#pragma once
// The store's files on disk: one REGEDIT4 text file per root key, in
// $XDG_CONFIG_HOME/windrake/registry (or ~/.config/windrake/registry), e.g.
// HKEY_CURRENT_USER.reg, readable and writable by its owner only.
//
// Reading takes no lock: files are only ever replaced whole, by rename, so a
// reader sees the old or the new content. A change locks the store (flock on
// the .lock file beside it, waiting a few seconds at most), reads it afresh,
// applies the change and writes a temporary file that is flushed and renamed
// over the store. A store that is a symbolic link is written through to the
// link's final target, beside which the temporary file is made; the link
// stays.
//
// A parsed store is kept in memory with the bytes it came from, and a call
// parses the file again only when those bytes changed: a file whose status
// (device, inode, size, times) has not changed since well before it was read
// is not even read again.
//
// A store file with parts that cannot be read is kept beside it as a backup
// (once, however often the replacement is tried) before it is replaced, and
// one line on stderr per run says what happened. An empty file is a new
// store, not a damaged one. Through a link only a store is replaced: a link
// to a file that does not read as one is left as it is.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "settings/posix/registry/reg_file_format.h"
#include "settings/win32_api.h"

namespace windrake::registry {

// A store file beyond this size is not read: it counts as damaged, and a
// change that would make it larger is refused.
inline constexpr std::size_t kMaxStoreBytes = 16u * 1024u * 1024u;

struct StoreLocation {
    std::string rootName;   // "HKEY_CURRENT_USER"
    std::string directory;  // ".../windrake/registry"
    std::string file;       // ".../windrake/registry/HKEY_CURRENT_USER.reg"
    std::string lockFile;   // file + ".lock"
};

// None when neither XDG_CONFIG_HOME, HOME nor the password database names a
// directory (relative values are ignored, as the XDG rules ask).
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
using StoreChange = std::function<LONG(RegistryKey& root, bool& changed)>;
LONG ChangeStore(const StoreLocation& location, const StoreChange& change);

}  // namespace windrake::registry
