#pragma once
// Open keys. A handle is a number into a table, never a pointer into a tree:
// a closed, stale or made-up handle is simply not found. Numbers are not
// reused, so a handle closed twice stays invalid. An open key remembers its
// store and path, not a snapshot, so every call sees the store as it is now.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "platform/standin/registry/key_names.h"
#include "platform/standin/storage_platform.h"
#include "platform/win32_api.h"

namespace windrake::registry {

struct OpenKey {
    StoreLocation store;
    KeyPath path;  // below the root; empty for the root itself
    REGSAM access = 0;
    bool predefined = false;  // one of the HKEY_* root handles
};

// The name of a predefined root key handle ("HKEY_CURRENT_USER"), if it is one.
std::optional<std::string_view> PredefinedRootName(HKEY key);

// Rights a handle was opened with, after mapping the generic rights.
REGSAM EffectiveAccess(REGSAM requested);

struct ResolvedKey {
    LONG status = ERROR_SUCCESS;
    OpenKey key;
};

class KeyHandles {
public:
    static KeyHandles& Instance();

    HKEY Add(OpenKey key);
    // A predefined root (full access, its store located now) or an open handle.
    ResolvedKey Resolve(HKEY key) const;
    bool Remove(HKEY key);

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::uintptr_t, OpenKey> open_;
    std::uintptr_t next_ = 0x1000;
};

}  // namespace windrake::registry
