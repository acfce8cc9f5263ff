#pragma once
// A registry area of its own for each test: a fresh key below
// HKEY_CURRENT_USER\Software\WindrakeTest, removed afterwards. Off Windows
// the whole store is a fresh one in a temporary config directory
// (XDG_CONFIG_HOME), so a test never sees or touches the user's settings.

#include <optional>
#include <string>

#include "settings/win32_api.h"
#include "tests/platform/environment_override.h"

class RegistryArea {
public:
    RegistryArea();
    ~RegistryArea();
    RegistryArea(const RegistryArea&) = delete;
    RegistryArea& operator=(const RegistryArea&) = delete;

    // "Software\WindrakeTest\<random>", relative to HKEY_CURRENT_USER.
    const std::string& Path() const { return path_; }
    // A path below the area: Path() + "\" + below.
    std::string Below(const std::string& below) const { return path_ + "\\" + below; }
    // The temporary config directory; empty on Windows.
    const std::string& ConfigDirectory() const { return configDirectory_; }

private:
    std::string path_;
    std::string configDirectory_;
    std::optional<windrake::testing::EnvironmentOverride> configHome_;
};

// An open key that closes itself.
class KeyHolder {
public:
    KeyHolder() = default;
    ~KeyHolder() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    KeyHolder(const KeyHolder&) = delete;
    KeyHolder& operator=(const KeyHolder&) = delete;

    HKEY* Out() { return &key_; }
    HKEY Get() const { return key_; }
    // Hands the key over without closing it.
    HKEY Release() {
        HKEY key = key_;
        key_ = nullptr;
        return key;
    }

private:
    HKEY key_ = nullptr;
};

// A random run of hexadecimal digits, for names that no other run uses.
std::string RandomHexName(int digits);
