#pragma once
// A fresh directory for each test's INI files, removed afterwards. While it
// lives, the user's configuration directory (XDG_CONFIG_HOME) points into it,
// so no test ever reads or writes the real one.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/environment_override.h"

namespace windrake::testing {

class ProfileDir {
public:
    ProfileDir();
    ~ProfileDir();
    ProfileDir(const ProfileDir&) = delete;
    ProfileDir& operator=(const ProfileDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path ConfigPath() const { return path_ / "config"; }
    // Full name of a file in the directory, as the profile functions take it.
    std::string File(const std::string& name) const;

    void Put(const std::string& name, const std::string& bytes) const;
    std::string Bytes(const std::string& name) const;
    bool Exists(const std::string& name) const;
    std::vector<std::string> Entries() const;

private:
    std::filesystem::path path_;
    std::optional<EnvironmentOverride> configHome_;
};

// Every line of a text whose line ends may be LF or CRLF.
std::vector<std::string> Lines(const std::string& text);

}  // namespace windrake::testing
