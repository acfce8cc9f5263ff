#pragma once
// Damaged store files kept as backups. A store file with parts that cannot be
// read is kept beside the store, in the registry folder, as
// ROOT.damaged-YYYYMMDD-HHMMSS.reg before it is replaced, once however often
// the replacement is tried, also across runs (a backup with the same bytes
// counts), and one line on stderr per damaged file and run says what
// happened. Through a link only a store is replaced: a link to a file that
// does not read as one is left as it is.

#include <functional>
#include <string>
#include <string_view>

#include "platform/linux/store/store_file.h"
#include "platform/linux/store/store_memory.h"
#include "platform/win32_api.h"

namespace windrake::registry {

// Names tried for one backup within one second before giving up (the store
// then stays as it is): NAME.reg, NAME-2.reg, ... NAME-N.reg.
inline constexpr int kBackupNameAttempts = 100;

// A damaged store as a change read it, at the place the change resolved.
struct DamagedStore {
    const StoreLocation& location;
    int registryDirectory;  // StoreDirectory(location), open
    int storeDirectory;     // the directory the store file is in
    const std::string& name;  // the store file's name there
    bool reachedThroughLink;
    const FileIdentity& identity;
    std::string_view bytes;  // the whole file as read
};

// Backs up the damaged store, unless that was done, and then, unless it was
// reached through a link, replaces it by calling `replace`. A `replace` that
// gives kStartOver is passed on and nothing is reported yet.
LONG ReplaceDamagedStore(const DamagedStore& store, const std::function<LONG()>& replace);

}  // namespace windrake::registry
