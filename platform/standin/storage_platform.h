#pragma once
// What a storage platform provides beneath the stand-in: everything the
// settings unit's calls need that is not the same everywhere. The stand-in
// (this folder) answers the registry calls, MessageBoxA and CharLowerA of
// platform/win32_api.h the same on every platform; a storage platform
// (platform/linux/ with files, platform/browser/ with a web page's
// localStorage) adds
//
//   - GetPrivateProfileStringA and WritePrivateProfileStringA of
//     platform/win32_api.h, over INI files or answering that there are none;
//   - the registry's store below: the text of one root key's store in the
//     REGEDIT4 form, found, read whole and changed whole.
//
// platform/CMakeLists.txt picks the one storage platform of a build; with
// the stand-in it makes the library windrake_platform.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/standin/registry/reg_file_format.h"
#include "platform/win32_api.h"

namespace windrake::registry {

// A store beyond this size is not read, and a change that would make it
// larger is refused.
inline constexpr std::size_t kMaxStoreBytes = 16u * 1024u * 1024u;

// Where every platform keeps the stores, relative to its place for the
// user's configuration (a folder, a page's storage), and the name of one
// root key's store there: "windrake/registry/HKEY_CURRENT_USER.reg".
inline constexpr std::string_view kStoreFolder = "windrake/registry";
inline std::string StoreName(std::string_view rootName) {
    std::string name(kStoreFolder);
    name.append("/").append(rootName).append(".reg");
    return name;
}

// The name under which a damaged store is kept beside the store, from the
// local time it is kept at, as the platform writes it (YYYYMMDD-HHMMSS):
// "HKEY_CURRENT_USER.damaged-20260105-093000.reg", with "-2", "-3", ...
// before ".reg" for later attempts within one second.
// Appended piece by piece: GCC 12 at -O3 sees a false overlap (-Wrestrict)
// in a chain of + on std::string.
inline std::string DamagedStoreName(std::string_view rootName, std::string_view stamp,
                                    int attempt) {
    std::string name;
    name.reserve(rootName.size() + 64);
    name.append(rootName).append(".damaged-").append(stamp);
    if (attempt > 1) name.append("-").append(std::to_string(attempt));
    name.append(".reg");
    return name;
}

struct StoreLocation {
    std::string rootName;  // "HKEY_CURRENT_USER"
    std::string place;     // the platform's own name for it: a file's path, an item's name
};

// None when the platform has no place for it (in files: neither
// XDG_CONFIG_HOME, HOME nor the password database names a directory).
std::optional<StoreLocation> LocateStore(std::string_view rootName);

struct LoadedStore {
    LONG status = ERROR_SUCCESS;
    // Shared with the store kept in memory; never null.
    std::shared_ptr<const ParsedStore> content;
};

// A missing store is an empty one. One that cannot be reached gives its
// error; one that cannot be parsed gives what could be read, marked damaged.
LoadedStore LoadStore(const StoreLocation& location);

// Applies `change` to the current content and writes the result, unless the
// change fails or reports that nothing changed. Where other processes can
// change the store at the same time, under a lock: one that another process
// keeps for more than a few seconds fails the change with
// ERROR_LOCK_VIOLATION, as a full store fails it with ERROR_DISK_FULL.
// `change` may run more than once, each time on the store as read afresh.
using StoreChange = std::function<LONG(RegistryKey& root, bool& changed)>;
LONG ChangeStore(const StoreLocation& location, const StoreChange& change);

}  // namespace windrake::registry
