#pragma once
// The store's files on disk: one REGEDIT4 text file per root key, in
// $XDG_CONFIG_HOME/windrake/registry (or ~/.config/windrake/registry), e.g.
// HKEY_CURRENT_USER.reg, readable and writable by its owner only.
//
// Reading takes no lock: files are only ever replaced whole, by rename, so a
// reader sees the old or the new content. A change resolves the store's path
// once (settings/posix/path_resolution.h) and does every step in the
// directory found: it locks the file it will write (flock on NAME.lock beside
// it, waiting a few seconds at most, so stores in two folders that lead to
// one file share one lock), reads it afresh, applies the change and writes a
// temporary file there that is flushed and renamed over it. Just before the
// rename it checks that the file read is still the one of that name and that
// the lock file is still the one locked; if either was replaced meanwhile,
// the change starts over. The lock file is never removed.
//
// A store that is a symbolic link is written through to the link's final
// target; the link stays. A link that leads into a folder other users can
// change is not written through: the change fails as in a read-only folder,
// and one line on stderr per run says why.
//
// A store file beyond the size limit is never read or copied: reads find it
// empty, and a change leaves it as it is and fails as on a full disk, with
// one line on stderr per run. Damaged store files within the limit are kept
// as backups before they are replaced (settings/posix/registry/store_backup.h);
// the parsed store is kept in memory (settings/posix/registry/store_memory.h).

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "settings/posix/registry/reg_file_format.h"
#include "settings/win32_api.h"

namespace windrake::registry {

// A store file beyond this size is not read, and a change that would make it
// larger is refused.
inline constexpr std::size_t kMaxStoreBytes = 16u * 1024u * 1024u;

// The store file, its lock and its backups are for their owner alone.
inline constexpr mode_t kStoreFileMode = 0600;

struct StoreLocation {
    std::string rootName;   // "HKEY_CURRENT_USER"
    std::string directory;  // ".../windrake/registry"
    std::string file;       // ".../windrake/registry/HKEY_CURRENT_USER.reg"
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
// `change` may run more than once, each time on the store as read afresh.
using StoreChange = std::function<LONG(RegistryKey& root, bool& changed)>;
LONG ChangeStore(const StoreLocation& location, const StoreChange& change);

}  // namespace windrake::registry
