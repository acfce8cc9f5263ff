#include "platform/linux/profile/file_replace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

namespace windrake::ini {

FileContent ReadWholeFile(const std::filesystem::path& path) {
    return posix::ReadWholeFile(path.string(), std::string().max_size());
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::optional<std::string> target = posix::FinalTarget(path.string());
    if (!target) return false;
    struct stat existing {};
    if (::stat(target->c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) return false;
        if ((existing.st_mode & 0222) == 0 || ::access(target->c_str(), W_OK) != 0) return false;
    } else if (errno != ENOENT) {
        return false;
    }
    return posix::ReplaceFile(*target, bytes, std::nullopt) == 0;
}

}  // namespace windrake::ini
