// The registry functions of the Win32-style layer, standing on the store of
// our own. They answer as the Windows functions do: result codes, sizes, and
// buffers left untouched whenever a call does not succeed.

#include <cstring>

#include "platform/standin/registry/key_handles.h"
#include "platform/standin/registry/registry_tree.h"
#include "platform/standin/storage_platform.h"
#include "platform/win32_api.h"

using windrake::registry::ChangeStore;
using windrake::registry::EffectiveAccess;
using windrake::registry::IsValidValueName;
using windrake::registry::KeyHandles;
using windrake::registry::KeyPath;
using windrake::registry::kMaxStoreBytes;
using windrake::registry::LoadStore;
using windrake::registry::MakeValue;
using windrake::registry::OpenKey;
using windrake::registry::PredefinedRootName;
using windrake::registry::RegistryKey;
using windrake::registry::RegistryValue;
using windrake::registry::SplitSubKey;

namespace {

bool IsEmpty(LPCSTR text) { return text == nullptr || *text == '\0'; }

KeyPath Join(const KeyPath& base, const KeyPath& below) {
    KeyPath path = base;
    path.insert(path.end(), below.begin(), below.end());
    return path;
}

// The handle's own key gone (removed from the store file since it was
// opened) is told apart from a subkey that was never there.
LONG FindKey(const RegistryKey& root, const OpenKey& base, const KeyPath& below,
             const RegistryKey*& found) {
    const RegistryKey* key = root.Find(base.path);
    if (key == nullptr) return ERROR_KEY_DELETED;
    found = key->Find(below);
    return found == nullptr ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS;
}

// Hands a value to the caller: the size alone when there is no buffer,
// ERROR_MORE_DATA with the size needed when it does not fit, and otherwise
// the bytes whatever the type.
LONG CopyValue(const RegistryValue& value, LPDWORD type, LPBYTE data, LPDWORD size) {
    if (type != nullptr) *type = value.type;
    const auto needed = static_cast<DWORD>(value.data.size());
    if (data == nullptr) {
        if (size != nullptr) *size = needed;
        return ERROR_SUCCESS;
    }
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    std::memcpy(data, value.data.data(), needed);
    *size = needed;
    return ERROR_SUCCESS;
}

LONG OpenNewHandle(OpenKey key, PHKEY result) {
    *result = KeyHandles::Instance().Add(std::move(key));
    return ERROR_SUCCESS;
}

}  // namespace

LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD /*options*/, REGSAM access, PHKEY result) {
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    const auto base = KeyHandles::Instance().Resolve(key);
    if (base.status != ERROR_SUCCESS) return base.status;
    if (IsEmpty(subKey) && base.key.predefined) {
        *result = key;
        return ERROR_SUCCESS;
    }
    const auto split = SplitSubKey(subKey, base.key.path.size());
    if (split.status != ERROR_SUCCESS) return split.status;

    const auto loaded = LoadStore(base.key.store);
    if (loaded.status != ERROR_SUCCESS) return loaded.status;
    const RegistryKey* found = nullptr;
    const LONG status = FindKey(loaded.content->root, base.key, split.parts, found);
    if (status != ERROR_SUCCESS) return status;
    return OpenNewHandle(
        OpenKey{base.key.store, Join(base.key.path, split.parts), EffectiveAccess(access), false},
        result);
}

LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD /*reserved*/, LPSTR /*keyClass*/,
                     DWORD /*options*/, REGSAM access, const SECURITY_ATTRIBUTES* /*security*/,
                     PHKEY result, LPDWORD disposition) {
    if (result == nullptr || subKey == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    const auto base = KeyHandles::Instance().Resolve(key);
    if (base.status != ERROR_SUCCESS) return base.status;
    const auto split = SplitSubKey(subKey, base.key.path.size());
    if (split.status != ERROR_SUCCESS) return split.status;

    // An existing key needs no lock and no write.
    const auto loaded = LoadStore(base.key.store);
    if (loaded.status != ERROR_SUCCESS) return loaded.status;
    const RegistryKey* found = nullptr;
    LONG status = FindKey(loaded.content->root, base.key, split.parts, found);
    if (status == ERROR_KEY_DELETED) return status;
    bool created = false;
    if (status == ERROR_FILE_NOT_FOUND) {
        status = ChangeStore(base.key.store, [&](RegistryKey& root, bool& changed) {
            RegistryKey* baseKey = root.Find(base.key.path);
            if (baseKey == nullptr) return ERROR_KEY_DELETED;
            baseKey->CreatePath(split.parts, created);
            changed = created;
            return ERROR_SUCCESS;
        });
        if (status != ERROR_SUCCESS) return status;
    }
    if (disposition != nullptr) {
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    }
    return OpenNewHandle(
        OpenKey{base.key.store, Join(base.key.path, split.parts), EffectiveAccess(access), false},
        result);
}

LONG RegCreateKeyA(HKEY key, LPCSTR subKey, PHKEY result) {
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    if (IsEmpty(subKey) && PredefinedRootName(key)) {
        *result = key;
        return ERROR_SUCCESS;
    }
    return RegCreateKeyExA(key, subKey == nullptr ? "" : subKey, 0, nullptr,
                           REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, result, nullptr);
}

LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD dataSize) {
    if (reserved != nullptr || (data != nullptr && dataSize == nullptr)) {
        return ERROR_INVALID_PARAMETER;
    }
    const auto base = KeyHandles::Instance().Resolve(key);
    if (base.status != ERROR_SUCCESS) return base.status;
    if ((base.key.access & KEY_QUERY_VALUE) == 0) return ERROR_ACCESS_DENIED;

    const auto loaded = LoadStore(base.key.store);
    if (loaded.status != ERROR_SUCCESS) return loaded.status;
    const RegistryKey* found = nullptr;
    const LONG status = FindKey(loaded.content->root, base.key, {}, found);
    if (status != ERROR_SUCCESS) return status;
    const RegistryValue* value = found->FindValue(valueName == nullptr ? "" : valueName);
    if (value == nullptr) return ERROR_FILE_NOT_FOUND;
    return CopyValue(*value, type, data, dataSize);
}

LONG RegQueryValueA(HKEY key, LPCSTR subKey, LPSTR data, PLONG dataSize) {
    if (data != nullptr && dataSize == nullptr) return ERROR_INVALID_PARAMETER;
    const auto base = KeyHandles::Instance().Resolve(key);
    if (base.status != ERROR_SUCCESS) return base.status;
    const auto split = SplitSubKey(subKey, base.key.path.size());
    if (split.status != ERROR_SUCCESS) return split.status;
    // With a subkey the subkey is what gets opened for reading, not `key`.
    if (split.parts.empty() && (base.key.access & KEY_QUERY_VALUE) == 0) {
        return ERROR_ACCESS_DENIED;
    }

    const auto loaded = LoadStore(base.key.store);
    if (loaded.status != ERROR_SUCCESS) return loaded.status;
    const RegistryKey* found = nullptr;
    const LONG status = FindKey(loaded.content->root, base.key, split.parts, found);
    if (status != ERROR_SUCCESS) return status;
    // A key whose unnamed value was never set reads as the empty text.
    static const RegistryValue kEmptyText = MakeValue(REG_SZ, "");
    const RegistryValue* value = found->FindValue("");
    if (value == nullptr) value = &kEmptyText;

    if (dataSize == nullptr) return ERROR_SUCCESS;
    // A negative size is no room at all, never a huge one.
    DWORD size = *dataSize < 0 ? 0 : static_cast<DWORD>(*dataSize);
    const LONG copied = CopyValue(*value, nullptr, reinterpret_cast<LPBYTE>(data), &size);
    *dataSize = static_cast<LONG>(size);
    return copied;
}

LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD /*reserved*/, DWORD type, const BYTE* data,
                    DWORD dataSize) {
    const auto base = KeyHandles::Instance().Resolve(key);
    if (base.status != ERROR_SUCCESS) return base.status;
    if ((base.key.access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
    const std::string name = valueName == nullptr ? "" : valueName;
    if (!IsValidValueName(name) || (data == nullptr && dataSize != 0)) {
        return ERROR_INVALID_PARAMETER;
    }
    if (dataSize > kMaxStoreBytes) return ERROR_OUTOFMEMORY;
    RegistryValue value =
        MakeValue(type, std::string(reinterpret_cast<const char*>(data), dataSize));

    return ChangeStore(base.key.store, [&](RegistryKey& root, bool& changed) {
        RegistryKey* target = root.Find(base.key.path);
        if (target == nullptr) return ERROR_KEY_DELETED;
        changed = target->SetValue(name, value);
        return ERROR_SUCCESS;
    });
}

LONG RegSetValueA(HKEY key, LPCSTR subKey, DWORD type, LPCSTR data, DWORD /*dataSize*/) {
    // The size given is ignored: the text runs to its terminator.
    if (type != REG_SZ || data == nullptr) return ERROR_INVALID_PARAMETER;
    const auto base = KeyHandles::Instance().Resolve(key);
    if (base.status != ERROR_SUCCESS) return base.status;
    const auto split = SplitSubKey(subKey, base.key.path.size());
    if (split.status != ERROR_SUCCESS) return split.status;
    if (split.parts.empty() && (base.key.access & KEY_SET_VALUE) == 0) {
        return ERROR_ACCESS_DENIED;
    }
    const std::size_t length = std::strlen(data);
    if (length >= kMaxStoreBytes) return ERROR_OUTOFMEMORY;
    RegistryValue value = MakeValue(REG_SZ, std::string(data, length));

    return ChangeStore(base.key.store, [&](RegistryKey& root, bool& changed) {
        RegistryKey* baseKey = root.Find(base.key.path);
        if (baseKey == nullptr) return ERROR_KEY_DELETED;
        bool created = false;
        RegistryKey& target = baseKey->CreatePath(split.parts, created);
        changed = target.SetValue("", value) || created;
        return ERROR_SUCCESS;
    });
}

LONG RegCloseKey(HKEY key) {
    if (PredefinedRootName(key)) return ERROR_SUCCESS;
    return KeyHandles::Instance().Remove(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
