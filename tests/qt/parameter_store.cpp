#include "parameter_store.h"

#include <QFile>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "settings/registry_key_holder.h"

namespace windrake::qt::testing {

namespace {

const char* const kParametersKey = "Software\\Orvel\\Windrake\\Parameters";

std::filesystem::path StoreFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Never the user's own store.
    if (config == nullptr || config[0] != '/') throw std::logic_error("no private XDG_CONFIG_HOME");
    return std::filesystem::path(config) / "windrake";
}

// The parameters' key, opened for reading or created for writing; no key
// when that fails.
void OpenParameters(REGSAM access, RegistryKeyHolder& key) {
    const LONG status =
        access == KEY_READ
            ? RegOpenKeyExA(HKEY_CURRENT_USER, kParametersKey, 0, KEY_READ, key.Out())
            : RegCreateKeyExA(HKEY_CURRENT_USER, kParametersKey, 0, nullptr,
                              REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, key.Out(), nullptr);
    if (status != ERROR_SUCCESS) *key.Out() = nullptr;
}

void Store(const char* name, DWORD type, const void* data, DWORD size) {
    RegistryKeyHolder key;
    OpenParameters(KEY_WRITE, key);
    if (key.Get() == nullptr ||
        RegSetValueExA(key.Get(), name, 0, type, static_cast<const BYTE*>(data), size) !=
            ERROR_SUCCESS) {
        throw std::runtime_error(std::string("cannot store ") + name);
    }
}

}  // namespace

std::optional<StoredValue> ReadParameter(const char* name) {
    RegistryKeyHolder key;
    OpenParameters(KEY_READ, key);
    if (key.Get() == nullptr) return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key.Get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::vector<BYTE> data(size + 1, 0);
    if (RegQueryValueExA(key.Get(), name, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    StoredValue value{type, 0, {}};
    if (type == REG_DWORD && size == 4) {
        value.dword = static_cast<std::uint32_t>(data[0] | data[1] << 8 | data[2] << 16 |
                                                 static_cast<std::uint32_t>(data[3]) << 24);
    } else {
        value.text = reinterpret_cast<const char*>(data.data());
    }
    return value;
}

void StoreDword(const char* name, std::uint32_t value) {
    const BYTE bytes[4] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8),
                           static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 24)};
    Store(name, REG_DWORD, bytes, sizeof bytes);
}

void StoreText(const char* name, const char* text) {
    Store(name, REG_SZ, text, static_cast<DWORD>(std::string(text).size() + 1));
}

void ForgetStore() { std::filesystem::remove_all(StoreFolder()); }

std::string StoreFileText() {
    QFile file(QString::fromStdString((StoreFolder() / "registry" / "HKEY_CURRENT_USER.reg").string()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

}  // namespace windrake::qt::testing
