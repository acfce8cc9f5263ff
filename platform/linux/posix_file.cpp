#include "platform/linux/posix_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <cstdlib>
#include <utility>
#include <vector>

namespace windrake::posix {

namespace {

constexpr int kTemporaryNameAttempts = 100;
constexpr std::size_t kReadChunk = 65536;
constexpr std::string_view kTemporarySuffix = ".tmp";

// Texts joined by appending them in turn: GCC 12 at -O3 reports a false
// -Wrestrict inside chains of std::string's operator+.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

// The temporary names of one file: ".name.PID-N.tmp" beside it.
std::string TemporaryStem(std::string_view name) {
    return Joined({".", name.substr(0, 100), "."});
}

// The writer's process id in a temporary name of the file, if it is one.
std::optional<pid_t> TemporaryOwner(std::string_view name, std::string_view stem) {
    if (name.size() <= stem.size() + kTemporarySuffix.size() || name.substr(0, stem.size()) != stem ||
        name.substr(name.size() - kTemporarySuffix.size()) != kTemporarySuffix) {
        return std::nullopt;
    }
    const std::string_view middle =
        name.substr(stem.size(), name.size() - stem.size() - kTemporarySuffix.size());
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
// removes those of the file whose writer no longer runs.
void RemoveAbandonedTemporaries(int directory, std::string_view name) {
    const std::string stem = TemporaryStem(name);
    const int listed = ::openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return;
    DIR* listing = ::fdopendir(listed);
    if (listing == nullptr) {
        ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::optional<pid_t> owner = TemporaryOwner(entry->d_name, stem);
        if (owner && ::kill(*owner, 0) == -1 && errno == ESRCH) {
            ::unlinkat(directory, entry->d_name, 0);
        }
    }
    ::closedir(listing);
}

// A name of our own beside the file, created exclusively so that two writers
// never share one.
std::optional<std::pair<std::string, int>> CreateTemporaryBeside(int directory,
                                                                 std::string_view name,
                                                                 mode_t mode) {
    static unsigned serial = 0;
    const std::string stem = Joined({TemporaryStem(name), std::to_string(::getpid()), "-"});
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        std::string temporary = Joined({stem, std::to_string(++serial), kTemporarySuffix});
        const int fd = ::openat(directory, temporary.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) return std::make_pair(std::move(temporary), fd);
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// Permission bits (and owner) for the new file before it takes the old one's place.
int SetModeOfReplacement(int fd, int directory, const std::string& name,
                         std::optional<mode_t> mode) {
    if (mode) return ::fchmod(fd, *mode) == 0 ? 0 : errno;
    struct stat existing {};
    if (::fstatat(directory, name.c_str(), &existing, 0) != 0) return errno == ENOENT ? 0 : errno;
    if (::fchmod(fd, existing.st_mode & 0777) != 0) return errno;
    if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) {
        // Only a privileged writer may hand the file back; for any other the
        // call fails and the file stays the writer's, which is no error here.
        [[maybe_unused]] const int handedBack = ::fchown(fd, existing.st_uid, existing.st_gid);
    }
    return 0;
}

std::optional<std::string> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return std::string(value);
}

std::optional<std::string> HomeDirectory() {
    if (auto home = AbsoluteFromEnvironment("HOME")) return home;
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> strings(16384);
    if (getpwuid_r(getuid(), &entry, strings.data(), strings.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return std::string(found->pw_dir);
    }
    return std::nullopt;
}

}  // namespace

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

int FileDescriptor::Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
}

int OpenForReading(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
}

int ReadAll(int fd, std::size_t limit, std::string& bytes) {
    std::vector<char> chunk(kReadChunk);
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) break;
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return 0;
}

FileContent ReadWholeFile(const std::string& path, std::size_t limit) {
    const FileDescriptor fd(OpenForReading(path));
    if (!fd.Valid()) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return {missing ? FileState::kMissing : FileState::kUnreadable, {}};
    }
    return ReadWholeFile(fd.Get(), limit);
}

FileContent ReadWholeFile(int fd, std::size_t limit) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return {FileState::kUnreadable, {}};
    if (static_cast<std::uintmax_t>(info.st_size) > limit) return {FileState::kTooLarge, {}};
    if (::lseek(fd, 0, SEEK_SET) != 0) return {FileState::kUnreadable, {}};
    FileContent content{FileState::kRead, {}};
    content.bytes.reserve(static_cast<std::size_t>(info.st_size));
    if (ReadAll(fd, limit, content.bytes) != 0) return {FileState::kUnreadable, {}};
    // It may have grown since its status was taken.
    if (content.bytes.size() > limit) return {FileState::kTooLarge, {}};
    return content;
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int SyncAndClose(FileDescriptor& fd) {
    if (::fsync(fd.Get()) != 0) {
        const int error = errno;
        fd.Close();
        return error;
    }
    return fd.Close();
}

int SyncDirectory(int directory) { return ::fsync(directory) == 0 ? 0 : errno; }

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsSymbolicLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::optional<std::string> FinalTarget(std::string path) {
    for (int hops = 0; hops < kMaxLinkHops; ++hops) {
        if (!IsSymbolicLink(path)) return path;
        std::vector<char> link(PATH_MAX + 1);
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) return std::nullopt;
        std::string next(link.data(), static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : Joined({DirectoryOf(path), "/", next});
    }
    return std::nullopt;
}

Replacement::~Replacement() {
    if (!temporary_.empty()) ::unlinkat(directory_, temporary_.c_str(), 0);
}

int Replacement::Prepare(int directory, std::string name, std::string_view bytes,
                         std::optional<mode_t> mode) {
    RemoveAbandonedTemporaries(directory, name);
    auto created = CreateTemporaryBeside(directory, name, mode.value_or(0666));
    if (!created) return errno;
    directory_ = directory;
    name_ = std::move(name);
    temporary_ = std::move(created->first);
    FileDescriptor fd(created->second);

    int error = SetModeOfReplacement(fd.Get(), directory_, name_, mode);
    if (error == 0) error = WriteAll(fd.Get(), bytes);
    if (error == 0) {
        error = SyncAndClose(fd);
    } else {
        fd.Close();
    }
    if (error != 0) {
        ::unlinkat(directory_, temporary_.c_str(), 0);
        temporary_.clear();
    }
    return error;
}

int Replacement::Commit() {
    if (temporary_.empty()) return EINVAL;
    if (::renameat(directory_, temporary_.c_str(), directory_, name_.c_str()) != 0) {
        return errno;  // the destructor removes the temporary file
    }
    temporary_.clear();
    SyncDirectory(directory_);
    return 0;
}

int ReplaceFile(const std::string& path, std::string_view bytes, std::optional<mode_t> mode) {
    const std::optional<std::string> target = FinalTarget(path);
    if (!target) return ELOOP;
    const FileDescriptor directory(
        ::open(DirectoryOf(*target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.Valid()) return errno;
    const std::size_t slash = target->rfind('/');
    std::string name = slash == std::string::npos ? *target : target->substr(slash + 1);
    Replacement replacement;
    const int error = replacement.Prepare(directory.Get(), std::move(name), bytes, mode);
    return error != 0 ? error : replacement.Commit();
}

std::optional<std::string> ConfigDirectory() {
    if (auto config = AbsoluteFromEnvironment("XDG_CONFIG_HOME")) return config;
    if (auto home = HomeDirectory()) return Joined({*home, "/.config"});
    return std::nullopt;
}

}  // namespace windrake::posix
