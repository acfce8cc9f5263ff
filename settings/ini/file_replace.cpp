#include "settings/ini/file_replace.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace windrake::ini {

namespace {

namespace fs = std::filesystem;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closing can report a failed write-back, so the writer asks for it.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file a path finally names, following links, also to a file that does
// not exist yet. Nothing for a loop of links or one that cannot be read.
std::optional<fs::path> FinalTarget(fs::path path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        if (error && status.type() != fs::file_type::not_found) return std::nullopt;
        if (status.type() != fs::file_type::symlink) return path;
        const fs::path link = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return std::nullopt;
}

// The temporary names of one target: ".name.PID-N.tmp" beside it.
// Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict for a
// literal + std::string concatenation.
std::string TemporaryStem(const fs::path& target) {
    std::string stem = ".";
    stem += target.filename().string().substr(0, 100);
    stem += '.';
    return stem;
}

fs::path DirectoryOf(const fs::path& target) {
    return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

// The writer's process id in a temporary name of the target, if it is one.
std::optional<pid_t> TemporaryOwner(std::string_view name, std::string_view stem) {
    constexpr std::string_view kSuffix = ".tmp";
    if (name.size() <= stem.size() + kSuffix.size() || name.substr(0, stem.size()) != stem ||
        name.substr(name.size() - kSuffix.size()) != kSuffix) {
        return std::nullopt;
    }
    const std::string_view middle =
        name.substr(stem.size(), name.size() - stem.size() - kSuffix.size());
    const std::size_t dash = middle.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == middle.size()) return std::nullopt;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(middle.data(), middle.data() + dash, pid);
    if (error != std::errc() || end != middle.data() + dash || pid <= 0) return std::nullopt;
    for (const char c : middle.substr(dash + 1)) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    return pid;
}

// A writer killed mid-write leaves its temporary file behind; the next write
// removes those of the target whose writer no longer runs.
void RemoveAbandonedTemporaries(const fs::path& target) {
    const std::string stem = TemporaryStem(target);
    std::error_code error;
    for (fs::directory_iterator it(DirectoryOf(target), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        const std::optional<pid_t> owner = TemporaryOwner(name, stem);
        if (owner && ::kill(*owner, 0) == -1 && errno == ESRCH) ::unlink(it->path().c_str());
    }
}

// A name of our own beside the target, created exclusively so that two
// writers never share one.
std::optional<std::pair<fs::path, int>> CreateTemporaryBeside(const fs::path& target) {
    static unsigned serial = 0;
    const std::string stem = TemporaryStem(target) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path temporary = DirectoryOf(target) / (stem + std::to_string(++serial) + ".tmp");
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return std::make_pair(std::move(temporary), fd);
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

void SyncDirectory(const fs::path& target) {
    const FileDescriptor fd(::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

FileContent ReadWholeFile(const fs::path& path) {
    // Non-blocking open: a FIFO in place of the file must not hang the reader.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return {missing ? FileState::kMissing : FileState::kUnreadable, {}};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {FileState::kUnreadable, {}};
    }
    FileContent content{FileState::kRead, {}};
    content.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            return {FileState::kUnreadable, {}};
        }
        if (got == 0) break;
        content.bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return content;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    const std::optional<fs::path> target = FinalTarget(path);
    if (!target) return false;

    struct stat existing {};
    const bool exists = ::stat(target->c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists) {
        if (!S_ISREG(existing.st_mode)) return false;
        if ((existing.st_mode & 0222) == 0 || ::access(target->c_str(), W_OK) != 0) return false;
    }

    RemoveAbandonedTemporaries(*target);
    auto created = CreateTemporaryBeside(*target);
    if (!created) return false;
    const fs::path temporary = std::move(created->first);
    FileDescriptor fd(created->second);

    bool ok = true;
    if (exists) {
        ok = ::fchmod(fd.get(), existing.st_mode & 0777) == 0;
        if (ok && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid())) {
            // Only a privileged writer may hand the file back; others keep it.
            if (::fchown(fd.get(), existing.st_uid, existing.st_gid) != 0) errno = 0;
        }
    }
    ok = ok && WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    ok = fd.Close() && ok;
    ok = ok && ::rename(temporary.c_str(), target->c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(*target);
    return true;
}

}  // namespace windrake::ini
