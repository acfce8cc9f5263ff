#pragma once
// Where a profile file lives. A name with a directory names that file (a
// relative one from the current directory); a name without one names a file
// in the user's configuration directory, which takes the place of the
// Windows directory (posix::ConfigDirectory).

#include <filesystem>
#include <optional>

namespace windrake::ini {

struct ProfileLocation {
    std::filesystem::path file;
    bool inConfigDirectory = false;  // the directory is created on first write
};

// Nothing for an empty name or when no configuration directory is known.
std::optional<ProfileLocation> LocateProfile(const char* fileName);

}  // namespace windrake::ini
