#include "platform/standin/registry/key_handles.h"

#include <array>

namespace windrake::registry {

namespace {

struct PredefinedRoot {
    HKEY handle;
    std::string_view name;
};

std::array<PredefinedRoot, 4> PredefinedRoots() {
    return {{{HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
             {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
             {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
             {HKEY_USERS, "HKEY_USERS"}}};
}

constexpr REGSAM kGenericRead = 0x80000000;
constexpr REGSAM kGenericWrite = 0x40000000;
constexpr REGSAM kGenericAll = 0x10000000;
constexpr REGSAM kMaximumAllowed = 0x02000000;
// Handle numbers advance by 4, as Windows handles do.
constexpr std::uintptr_t kHandleStep = 4;

std::uintptr_t HandleNumber(HKEY key) { return reinterpret_cast<std::uintptr_t>(key); }

}  // namespace

std::optional<std::string_view> PredefinedRootName(HKEY key) {
    for (const auto& root : PredefinedRoots()) {
        if (root.handle == key) return root.name;
    }
    return std::nullopt;
}

REGSAM EffectiveAccess(REGSAM requested) {
    REGSAM access = requested;
    if ((requested & (kGenericAll | kMaximumAllowed)) != 0) access |= KEY_ALL_ACCESS;
    if ((requested & kGenericRead) != 0) access |= KEY_READ;
    if ((requested & kGenericWrite) != 0) access |= KEY_WRITE;
    return access;
}

KeyHandles& KeyHandles::Instance() {
    static KeyHandles handles;
    return handles;
}

HKEY KeyHandles::Add(OpenKey key) {
    std::lock_guard lock(mutex_);
    const std::uintptr_t number = next_;
    next_ += kHandleStep;
    open_.emplace(number, std::move(key));
    return reinterpret_cast<HKEY>(number);
}

ResolvedKey KeyHandles::Resolve(HKEY key) const {
    ResolvedKey resolved;
    if (const auto rootName = PredefinedRootName(key)) {
        auto location = LocateStore(*rootName);
        if (!location) {
            resolved.status = ERROR_FILE_NOT_FOUND;
            return resolved;
        }
        resolved.key = OpenKey{std::move(*location), {}, KEY_ALL_ACCESS, true};
        return resolved;
    }
    std::lock_guard lock(mutex_);
    const auto it = open_.find(HandleNumber(key));
    if (it == open_.end()) {
        resolved.status = ERROR_INVALID_HANDLE;
        return resolved;
    }
    resolved.key = it->second;
    return resolved;
}

bool KeyHandles::Remove(HKEY key) {
    std::lock_guard lock(mutex_);
    return open_.erase(HandleNumber(key)) == 1;
}

}  // namespace windrake::registry
