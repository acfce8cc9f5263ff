#pragma once
// The store's files on disk: one REGEDIT4 text file per root key, in
// $XDG_CONFIG_HOME/windrake/registry (or ~/.config/windrake/registry), e.g.
// HKEY_CURRENT_USER.reg, readable and writable by its owner only.
//
// Reading takes no lock: files are only ever replaced whole, by rename, so a
// reader sees the old or the new content. A change resolves the store's path
// once (platform/linux/path_resolution.h) and does every step in the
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
// as backups before they are replaced (platform/linux/store/store_backup.h);
// the parsed store is kept in memory (platform/linux/store/store_memory.h).

#include <sys/types.h>

#include <string>

#include "platform/standin/storage_platform.h"

namespace windrake::registry {

// The store file, its lock and its backups are for their owner alone.
inline constexpr mode_t kStoreFileMode = 0600;

// The folder of the store file (`location.place`), where its backups go too.
std::string StoreDirectory(const StoreLocation& location);

}  // namespace windrake::registry
