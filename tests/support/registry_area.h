#pragma once
// A registry area of its own for each test: a fresh key
// HKEY_CURRENT_USER\Software\WindrakeTest-<random>, removed afterwards. Off Windows
// the whole store is a fresh one in a temporary config directory
// (XDG_CONFIG_HOME), so a test never sees or touches the user's settings; in
// WebAssembly under node it is the fake browser storage, emptied.

#include <optional>
#include <string>

#include "platform/win32_api.h"
#include "settings/registry_key_holder.h"
#include "tests/support/environment_override.h"

class RegistryArea {
public:
    RegistryArea();
    ~RegistryArea();
    RegistryArea(const RegistryArea&) = delete;
    RegistryArea& operator=(const RegistryArea&) = delete;

    // "Software\WindrakeTest-<random>", relative to HKEY_CURRENT_USER.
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

using KeyHolder = windrake::RegistryKeyHolder;

// A random run of hexadecimal digits, for names that no other run uses.
std::string RandomHexName(int digits);
