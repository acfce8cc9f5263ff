#include "settings/registry/store_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace windrake::registry {

namespace {

constexpr mode_t kFileMode = 0600;
constexpr mode_t kDirectoryMode = 0700;
constexpr std::string_view kStoreSubdirectory = "/windrake/registry";
// Tried names for one backup before giving up: name, name-2, ... name-N.
constexpr int kBackupNameAttempts = 100;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now and reports the error a close can carry (deferred write
    // errors on some file systems).
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

LONG StatusFromErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return ERROR_FILE_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ELOOP:
            return ERROR_ACCESS_DENIED;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return ERROR_DISK_FULL;
        case ENOMEM:
            return ERROR_OUTOFMEMORY;
        default:
            return ERROR_WRITE_FAULT;
    }
}

std::optional<std::string> ConfigDirectory() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg);
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.config";
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return std::string(found->pw_dir) + "/.config";
    }
    return std::nullopt;
}

// Creates each missing directory of the path, owner-only whatever the umask
// (one that took the owner's own rights would make the store unusable);
// existing ones are left as they are.
LONG EnsureDirectory(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (::mkdir(prefix.c_str(), kDirectoryMode) == 0) {
            ::chmod(prefix.c_str(), kDirectoryMode);
        } else if (errno != EEXIST) {
            return StatusFromErrno(errno);
        }
        if (slash == std::string::npos) return ERROR_SUCCESS;
    }
}

LONG WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return StatusFromErrno(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ERROR_SUCCESS;
}

LONG SyncAndClose(FileDescriptor& fd) {
    if (::fsync(fd.Get()) != 0) return StatusFromErrno(errno);
    if (fd.Close() != 0) return StatusFromErrno(errno);
    return ERROR_SUCCESS;
}

// The rename itself is only durable once the directory entry is on disk.
void SyncDirectory(const std::string& directory) {
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Valid()) ::fsync(dir.Get());
}

// Writes the new content beside the store and renames it over the store, so
// that a crash or a full disk at any point leaves the old or the new file.
LONG ReplaceAtomically(const StoreLocation& location, std::string_view text) {
    // Only one writer holds the lock, so a fixed name is safe, and a
    // temporary file left by a killed writer is simply replaced.
    ::unlink(location.tempFile.c_str());
    FileDescriptor fd(::open(location.tempFile.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kFileMode));
    if (!fd.Valid()) return StatusFromErrno(errno);
    LONG status = ::fchmod(fd.Get(), kFileMode) == 0 ? ERROR_SUCCESS : StatusFromErrno(errno);
    if (status == ERROR_SUCCESS) status = WriteAll(fd.Get(), text);
    if (status == ERROR_SUCCESS) status = SyncAndClose(fd);
    if (status == ERROR_SUCCESS && ::rename(location.tempFile.c_str(), location.file.c_str()) != 0) {
        status = StatusFromErrno(errno);
    }
    if (status != ERROR_SUCCESS) {
        ::unlink(location.tempFile.c_str());
        return status;
    }
    SyncDirectory(location.directory);
    return ERROR_SUCCESS;
}

std::string BackupName(const StoreLocation& location, int attempt) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = location.directory + "/" + location.rootName + ".damaged-" + stamp;
    if (attempt > 1) name += "-" + std::to_string(attempt);
    return name + ".reg";
}

// Copies the store byte for byte into a new file that must not exist yet;
// `nameTaken` tells that another file already has the backup's name.
LONG CopyStoreTo(const StoreLocation& location, const std::string& backup, bool& nameTaken) {
    nameTaken = false;
    FileDescriptor source(::open(location.file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source.Valid()) return StatusFromErrno(errno);
    FileDescriptor target(
        ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kFileMode));
    if (!target.Valid()) {
        nameTaken = errno == EEXIST;
        return StatusFromErrno(errno);
    }
    std::vector<char> buffer(65536);
    LONG status = ERROR_SUCCESS;
    while (status == ERROR_SUCCESS) {
        const ssize_t got = ::read(source.Get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) status = StatusFromErrno(errno);
        if (got <= 0) break;
        status = WriteAll(target.Get(), std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
    if (status == ERROR_SUCCESS) status = SyncAndClose(target);
    if (status != ERROR_SUCCESS) ::unlink(backup.c_str());
    return status;
}

// Keeps the damaged store under a new name beside it. A hard link keeps the
// very file at no cost; where the file system has none, a copy is made.
LONG KeepDamagedStore(const StoreLocation& location) {
    for (int attempt = 1; attempt <= kBackupNameAttempts; ++attempt) {
        const std::string backup = BackupName(location, attempt);
        if (::link(location.file.c_str(), backup.c_str()) == 0) {
            // The user's data stays theirs alone, whatever the damaged file allowed.
            ::chmod(backup.c_str(), kFileMode);
        } else {
            if (errno == EEXIST) continue;
            bool nameTaken = false;
            const LONG status = CopyStoreTo(location, backup, nameTaken);
            if (nameTaken) continue;
            if (status != ERROR_SUCCESS) return status;
        }
        SyncDirectory(location.directory);
        std::fprintf(stderr,
                     "Registry store %s could not be read in full; it is kept as %s and "
                     "replaced by what could be read.\n",
                     location.file.c_str(), backup.c_str());
        return ERROR_SUCCESS;
    }
    return ERROR_WRITE_FAULT;
}

}  // namespace

std::optional<StoreLocation> LocateStore(std::string_view rootName) {
    const auto config = ConfigDirectory();
    if (!config) return std::nullopt;
    StoreLocation location;
    location.rootName = std::string(rootName);
    location.directory = *config + std::string(kStoreSubdirectory);
    location.file = location.directory + "/" + location.rootName + ".reg";
    location.lockFile = location.file + ".lock";
    location.tempFile = location.file + ".tmp";
    return location;
}

LoadedStore LoadStore(const StoreLocation& location) {
    LoadedStore loaded{ERROR_SUCCESS, ParsedStore{location.rootName}};
    FileDescriptor fd(::open(location.file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.Valid()) {
        if (errno != ENOENT) loaded.status = StatusFromErrno(errno);
        return loaded;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        loaded.status = ERROR_ACCESS_DENIED;
        return loaded;
    }
    // Read one byte past the limit to tell a file at the limit from a larger one.
    std::string text;
    std::vector<char> buffer(65536);
    while (text.size() <= kMaxStoreBytes) {
        const ssize_t got = ::read(fd.Get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            loaded.status = StatusFromErrno(errno);
            return loaded;
        }
        if (got == 0) break;
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    if (text.size() > kMaxStoreBytes) {
        loaded.content.damaged = true;
        return loaded;
    }
    loaded.content = ParseRegText(text, location.rootName);
    return loaded;
}

LONG ChangeStore(const StoreLocation& location, const StoreChange& change) {
    LONG status = EnsureDirectory(location.directory);
    if (status != ERROR_SUCCESS) return status;
    FileDescriptor lock(
        ::open(location.lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kFileMode));
    if (!lock.Valid()) return StatusFromErrno(errno);
    ::fchmod(lock.Get(), kFileMode);
    while (::flock(lock.Get(), LOCK_EX) != 0) {
        if (errno != EINTR) return StatusFromErrno(errno);
    }

    LoadedStore loaded = LoadStore(location);
    if (loaded.status != ERROR_SUCCESS) return loaded.status;
    bool changed = false;
    status = change(loaded.content.root, changed);
    if (status != ERROR_SUCCESS || !changed) return status;

    const std::string text = FormatRegText(loaded.content.root);
    if (text.size() > kMaxStoreBytes) return ERROR_OUTOFMEMORY;
    if (loaded.content.damaged) {
        status = KeepDamagedStore(location);
        if (status != ERROR_SUCCESS) return status;
    }
    // The lock is released when its descriptor closes, after the rename.
    return ReplaceAtomically(location, text);
}

}  // namespace windrake::registry
