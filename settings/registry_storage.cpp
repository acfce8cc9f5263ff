// Registry storage in its two layouts: legacy, one key per setting with the
// text in its unnamed value; named values, one key per section with a value
// per setting, REG_DWORD for integers and booleans, REG_SZ for the rest.
//
// Three cases the unit leaves open are settled here the same way for both
// layouts and on every platform:
// - a stored text longer than the read buffer is read cut to it, as the INI
//   storage does, rather than lost;
// - a value whose stored type is not the kind's type reads as not found, so
//   the default applies and the next save stores it in the right type;
// - an ifHex integer travels through its REG_DWORD as the same number: the
//   read hands back eight hex digits, the write reads the hex digits it gets.

#include "settings/registry_storage.h"

#include <cstring>
#include <vector>

#include "calc/number_text.h"
#include "settings/registry_key_holder.h"
#include "settings/setting_kinds.h"
#include "settings/setting_text.h"

namespace windrake::IniMgr {

namespace {

constexpr char kCreateKeyFailedText[] = "Unable to create key in registration database";
constexpr char kCreateKeyFailedCaption[] = "Error accessing REGEDIT";

bool IsHexInteger(const SettingDescriptor& descriptor) {
    return (descriptor.KindFlags & ifHex) != 0 && IsIntegerKind(descriptor.KindFlags & kKindMask);
}

HKEY RootHandle() {
    switch (RegistryRoot()) {
        case RegistryRootKey::ClassesRoot: return HKEY_CLASSES_ROOT;
        case RegistryRootKey::CurrentUser: return HKEY_CURRENT_USER;
        case RegistryRootKey::LocalMachine: return HKEY_LOCAL_MACHINE;
        case RegistryRootKey::Users: return HKEY_USERS;
    }
    return HKEY_CURRENT_USER;
}

// Copies stored text bytes into the buffer, cut to capacity - 1 characters
// and always terminated: stored data need not carry its terminator.
void PutText(char* buffer, DWORD capacity, const char* data, std::size_t size) {
    const std::size_t length = std::min(strnlen(data, size), static_cast<std::size_t>(capacity) - 1);
    std::memmove(buffer, data, length);
    buffer[length] = '\0';
}

// A query that fills `buffer`, or reports the size it needs; on that report
// the text is fetched whole into a larger buffer and cut.
template <typename Query>
bool QueryText(char* buffer, DWORD capacity, Query query) {
    DWORD size = capacity;
    LONG result = query(buffer, &size);
    if (result == ERROR_SUCCESS) {
        PutText(buffer, capacity, buffer, std::min<std::size_t>(size, capacity));
        return true;
    }
    if (result != ERROR_MORE_DATA) return false;
    std::vector<char> whole(static_cast<std::size_t>(size) + 1, '\0');
    size = static_cast<DWORD>(whole.size());
    if (query(whole.data(), &size) != ERROR_SUCCESS) return false;
    PutText(buffer, capacity, whole.data(), std::min<std::size_t>(size, whole.size()));
    return true;
}

// RegQueryValueA hands out the unnamed value's bytes whatever their type, so
// the type is asked for on its own. A key without an unnamed value reads as
// the empty text, as RegQueryValueA has it.
bool UnnamedValueIsText(const std::string& path) {
    RegistryKeyHolder key;
    if (RegOpenKeyExA(RootHandle(), path.c_str(), 0, KEY_READ, key.Out()) != ERROR_SUCCESS) {
        return true;  // the query finds nothing either
    }
    DWORD type = REG_NONE;
    const LONG result = RegQueryValueExA(key.Get(), nullptr, nullptr, &type, nullptr, nullptr);
    return result != ERROR_SUCCESS || type == REG_SZ;
}

bool ReadLegacy(const std::string& path, char* buffer, DWORD capacity) {
    if (!UnnamedValueIsText(path)) return false;
    return QueryText(buffer, capacity, [&](char* data, DWORD* size) {
        LONG longSize = static_cast<LONG>(*size);
        const LONG result = RegQueryValueA(RootHandle(), path.c_str(), data, &longSize);
        *size = static_cast<DWORD>(longSize);
        return result;
    });
}

bool ReadNamed(const SettingDescriptor& descriptor, const std::string& path, char* buffer,
               DWORD capacity) {
    RegistryKeyHolder key;
    if (RegOpenKeyExA(RootHandle(), path.c_str(), 0, KEY_READ, key.Out()) != ERROR_SUCCESS) {
        return false;
    }
    const char* name = descriptor.Key.c_str();
    if (RegistryValueType(descriptor.KindFlags & kKindMask) == REG_DWORD) {
        DWORD type = REG_NONE;
        std::int32_t value = 0;
        DWORD size = sizeof value;
        if (RegQueryValueExA(key.Get(), name, nullptr, &type, reinterpret_cast<LPBYTE>(&value),
                             &size) != ERROR_SUCCESS ||
            type != REG_DWORD || size != sizeof value) {
            return false;
        }
        const std::string text = IsHexInteger(descriptor) ? FormatHex(&value, 4) : FormatInteger(value);
        PutText(buffer, capacity, text.c_str(), text.size() + 1);
        return true;
    }
    DWORD type = REG_NONE;
    const bool found = QueryText(buffer, capacity, [&](char* data, DWORD* size) {
        return RegQueryValueExA(key.Get(), name, nullptr, &type, reinterpret_cast<LPBYTE>(data), size);
    });
    return found && type == REG_SZ;
}

bool WriteLegacy(const std::string& path, const char* text) {
    RegistryKeyHolder key;
    if (path.size() > kMaxKeyPathLength ||
        RegCreateKeyA(RootHandle(), path.c_str(), key.Out()) != ERROR_SUCCESS) {
        MessageBoxA(nullptr, kCreateKeyFailedText, kCreateKeyFailedCaption, MB_OK);
        return false;
    }
    return RegSetValueA(key.Get(), nullptr, REG_SZ, text, static_cast<DWORD>(std::strlen(text))) ==
           ERROR_SUCCESS;
}

// The integer a REG_DWORD holds: decimal texts as they are; hex digits read
// as hex and widened with the sign of the kind, as the decimal form is.
DWORD DwordOf(const SettingDescriptor& descriptor, const char* text) {
    if (!IsHexInteger(descriptor)) return static_cast<DWORD>(StrictInteger(text));
    const std::int32_t pattern = StrictInteger(std::string("$") + text);
    const KindTraits& traits = TraitsOf(descriptor.KindFlags);
    if (traits.isSigned && traits.size == 1) {
        return static_cast<DWORD>(static_cast<std::int32_t>(static_cast<std::int8_t>(pattern)));
    }
    return static_cast<DWORD>(pattern);
}

bool WriteNamed(const SettingDescriptor& descriptor, const std::string& path, const char* text) {
    if (path.size() > kMaxKeyPathLength) return false;
    RegistryKeyHolder key;
    DWORD disposition = 0;
    char noClass[] = "";
    if (RegCreateKeyExA(RootHandle(), path.c_str(), 0, noClass, REG_OPTION_NON_VOLATILE,
                        KEY_WRITE, nullptr, key.Out(), &disposition) != ERROR_SUCCESS) {
        return false;  // silent, the stored value stays as it was
    }
    const char* name = descriptor.Key.c_str();
    if (RegistryValueType(descriptor.KindFlags & kKindMask) == REG_DWORD) {
        const DWORD value = DwordOf(descriptor, text);
        return RegSetValueExA(key.Get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                              sizeof value) == ERROR_SUCCESS;
    }
    return RegSetValueExA(key.Get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                          static_cast<DWORD>(std::strlen(text) + 1)) == ERROR_SUCCESS;
}

}  // namespace

std::string BuildKeyPath(const SettingDescriptor& descriptor) {
    std::string path;
    const auto append = [&path](const char* part) {
        if (part == nullptr || *part == '\0') return;
        if (!path.empty()) path += '\\';
        path += part;
    };
    append(RegistryBase());
    append(ApplicationName());
    append(descriptor.Section.c_str());
    if (!UseNamedValues) append(descriptor.Key.c_str());
    return path;
}

DWORD RegistryValueType(std::uint16_t kind) { return TraitsOf(kind).registryType; }

std::optional<std::string> ReadRegistryValue(const SettingDescriptor& descriptor, DWORD capacity) {
    const std::string path = BuildKeyPath(descriptor);
    if (path.size() > kMaxKeyPathLength) return std::nullopt;
    std::string buffer(capacity, '\0');
    const bool found = UseNamedValues ? ReadNamed(descriptor, path, buffer.data(), capacity)
                                      : ReadLegacy(path, buffer.data(), capacity);
    if (!found) return std::nullopt;
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

bool WriteRegistryValue(const SettingDescriptor& descriptor, const char* text) {
    const std::string path = BuildKeyPath(descriptor);
    return UseNamedValues ? WriteNamed(descriptor, path, text) : WriteLegacy(path, text);
}

}  // namespace windrake::IniMgr
