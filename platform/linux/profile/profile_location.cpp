#include "platform/linux/profile/profile_location.h"

#include <string>
#include <string_view>

#include "platform/linux/posix_file.h"

namespace windrake::ini {

std::optional<ProfileLocation> LocateProfile(const char* fileName) {
    if (fileName == nullptr || fileName[0] == '\0') return std::nullopt;
    const std::string_view name(fileName);
    if (name.find('/') != std::string_view::npos) {
        return ProfileLocation{std::filesystem::path(name), false};
    }
    const std::optional<std::string> directory = posix::ConfigDirectory();
    if (!directory) return std::nullopt;
    return ProfileLocation{std::filesystem::path(*directory) / name, true};
}

}  // namespace windrake::ini
