#include "settings/ini/profile_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace windrake::ini {

namespace {

// Relative values are ignored, as the XDG base directory rules ask.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return std::filesystem::path(value);
}

std::optional<std::filesystem::path> HomeDirectory() {
    if (auto home = AbsoluteFromEnvironment("HOME")) return home;
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> strings(16384);
    if (getpwuid_r(getuid(), &entry, strings.data(), strings.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return std::filesystem::path(found->pw_dir);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> ConfigDirectory() {
    if (auto config = AbsoluteFromEnvironment("XDG_CONFIG_HOME")) return config;
    if (auto home = HomeDirectory()) return *home / ".config";
    return std::nullopt;
}

std::optional<ProfileLocation> LocateProfile(const char* fileName) {
    if (fileName == nullptr || fileName[0] == '\0') return std::nullopt;
    const std::string_view name(fileName);
    if (name.find('/') != std::string_view::npos) {
        return ProfileLocation{std::filesystem::path(name), false};
    }
    const std::optional<std::filesystem::path> directory = ConfigDirectory();
    if (!directory) return std::nullopt;
    return ProfileLocation{*directory / name, true};
}

}  // namespace windrake::ini
