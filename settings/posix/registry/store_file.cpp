#include "settings/posix/registry/store_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "settings/posix/posix_file.h"

namespace windrake::registry {

namespace {

using posix::FileDescriptor;
using posix::IsSymbolicLink;
using posix::OpenForReading;
using posix::ReadAll;
using posix::ReplaceFile;
using posix::SyncAndClose;
using posix::SyncDirectory;
using posix::WriteAll;

constexpr mode_t kFileMode = 0600;
constexpr mode_t kDirectoryMode = 0700;
constexpr std::string_view kStoreSubdirectory = "/windrake/registry";
// Tried names for one backup before giving up: name, name-2, ... name-N.
constexpr int kBackupNameAttempts = 100;
// How long a change waits for another process's lock, and its longest nap.
constexpr auto kLockWait = std::chrono::seconds(3);
constexpr auto kLongestLockPause = std::chrono::milliseconds(20);
// A file whose times are older than this when its status is taken cannot
// change again without its times moving on, however coarse the clock that
// stamps them (a few milliseconds on Linux, 2 s on FAT).
constexpr std::time_t kSettledSeconds = 3;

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

// The result of a call of the file layer.
LONG Status(int error) { return error == 0 ? ERROR_SUCCESS : StatusFromErrno(error); }

// Creates each missing directory of the path, owner-only whatever the umask
// (one that took the owner's own rights would make the store unusable);
// existing ones are left as they are. The mode is set on the directory just
// made, opened without following a link that might have taken its place.
LONG EnsureDirectory(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (::mkdir(prefix.c_str(), kDirectoryMode) == 0) {
            FileDescriptor made(
                ::open(prefix.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (made.Valid()) ::fchmod(made.Get(), kDirectoryMode);
        } else if (errno != EEXIST) {
            return StatusFromErrno(errno);
        }
        if (slash == std::string::npos) return ERROR_SUCCESS;
    }
}

// Owner-only, through a link to the file it leads to.
LONG ReplaceStore(const StoreLocation& location, std::string_view text) {
    return Status(ReplaceFile(location.file, text, kFileMode));
}

// Waits for the store's lock a bounded time: a process stopped while it
// holds the lock must not keep a save (at the program's exit) waiting for
// ever. Polling is the only portable way to give flock a deadline.
LONG LockStore(int fd) {
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return ERROR_SUCCESS;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return StatusFromErrno(errno);
        if (std::chrono::steady_clock::now() >= deadline) return ERROR_LOCK_VIOLATION;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLongestLockPause);
    }
}

// Appended piece by piece: GCC 12 at -O3 sees a false overlap (-Wrestrict)
// in a chain of + on std::string.
std::string BackupName(const StoreLocation& location, int attempt) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name;
    name.reserve(location.directory.size() + location.rootName.size() + 64);
    name.append(location.directory).append("/").append(location.rootName);
    name.append(".damaged-").append(stamp);
    if (attempt > 1) name.append("-").append(std::to_string(attempt));
    name.append(".reg");
    return name;
}

// Copies the store byte for byte into a new file that must not exist yet;
// `nameTaken` tells that another file already has the backup's name.
LONG CopyStoreTo(const StoreLocation& location, const std::string& backup, bool& nameTaken) {
    nameTaken = false;
    FileDescriptor source(OpenForReading(location.file));
    if (!source.Valid()) return StatusFromErrno(errno);
    FileDescriptor target(
        ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kFileMode));
    if (!target.Valid()) {
        nameTaken = errno == EEXIST;
        return StatusFromErrno(errno);
    }
    LONG status = ::fchmod(target.Get(), kFileMode) == 0 ? ERROR_SUCCESS : StatusFromErrno(errno);
    std::vector<char> buffer(65536);
    while (status == ERROR_SUCCESS) {
        const ssize_t got = ::read(source.Get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) status = StatusFromErrno(errno);
        if (got <= 0) break;
        status = Status(
            WriteAll(target.Get(), std::string_view(buffer.data(), static_cast<std::size_t>(got))));
    }
    if (status == ERROR_SUCCESS) status = Status(SyncAndClose(target));
    if (status != ERROR_SUCCESS) ::unlink(backup.c_str());
    return status;
}

// A hard link keeps the very file at no cost, but only a regular file that
// no other name shares may be linked: its mode is then set to the owner's
// alone, and that must change nothing outside the store's folder.
bool LinkStoreTo(const StoreLocation& location, const std::string& backup, bool& nameTaken) {
    nameTaken = false;
    struct stat store {};
    if (::lstat(location.file.c_str(), &store) != 0 || !S_ISREG(store.st_mode) ||
        store.st_nlink != 1) {
        return false;
    }
    if (::link(location.file.c_str(), backup.c_str()) != 0) {
        nameTaken = errno == EEXIST;
        return false;
    }
    FileDescriptor linked(::open(backup.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (!linked.Valid() || ::fstat(linked.Get(), &info) != 0 || info.st_ino != store.st_ino ||
        info.st_dev != store.st_dev) {
        // The store changed under us: keep a copy instead.
        ::unlink(backup.c_str());
        return false;
    }
    ::fchmod(linked.Get(), kFileMode);
    return true;
}

bool IsBackupName(const StoreLocation& location, std::string_view name) {
    const std::string prefix = location.rootName + ".damaged-";
    return name.size() > prefix.size() + 4 && name.substr(0, prefix.size()) == prefix &&
           name.substr(name.size() - 4) == ".reg";
}

// Whether two open files hold the same bytes.
bool SameBytes(int a, int b) {
    std::vector<char> left(65536);
    std::vector<char> right(65536);
    for (;;) {
        const ssize_t got = ::read(a, left.data(), left.size());
        if (got < 0) return false;
        std::size_t have = 0;
        while (have < static_cast<std::size_t>(got)) {
            const ssize_t more = ::read(b, right.data() + have, static_cast<std::size_t>(got) - have);
            if (more <= 0) return false;
            have += static_cast<std::size_t>(more);
        }
        if (got == 0) return ::read(b, right.data(), 1) == 0;
        if (std::memcmp(left.data(), right.data(), have) != 0) return false;
    }
}

// A backup of this very file made by an earlier run: the same file linked,
// or a copy with the same bytes.
std::optional<std::string> EarlierBackup(const StoreLocation& location) {
    FileDescriptor store(OpenForReading(location.file));
    struct stat storeInfo {};
    if (!store.Valid() || ::fstat(store.Get(), &storeInfo) != 0) return std::nullopt;
    DIR* directory = ::opendir(location.directory.c_str());
    if (directory == nullptr) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(directory)) {
        if (!IsBackupName(location, entry->d_name)) continue;
        const std::string backup = location.directory + "/" + entry->d_name;
        struct stat info {};
        if (::lstat(backup.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_size != storeInfo.st_size) {
            continue;
        }
        if (info.st_dev == storeInfo.st_dev && info.st_ino == storeInfo.st_ino) {
            found = backup;
            break;
        }
        FileDescriptor copy(::open(backup.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        if (copy.Valid() && ::lseek(store.Get(), 0, SEEK_SET) == 0 &&
            SameBytes(store.Get(), copy.Get())) {
            found = backup;
            break;
        }
    }
    ::closedir(directory);
    return found;
}

// Keeps the damaged store under a new name beside it, unless an earlier run
// already did, and gives that name.
LONG KeepDamagedStore(const StoreLocation& location, std::string& backupName) {
    if (auto earlier = EarlierBackup(location)) {
        backupName = std::move(*earlier);
        return ERROR_SUCCESS;
    }
    for (int attempt = 1; attempt <= kBackupNameAttempts; ++attempt) {
        const std::string backup = BackupName(location, attempt);
        bool nameTaken = false;
        if (!LinkStoreTo(location, backup, nameTaken)) {
            if (nameTaken) continue;
            const LONG status = CopyStoreTo(location, backup, nameTaken);
            if (nameTaken) continue;
            if (status != ERROR_SUCCESS) return status;
        }
        SyncDirectory(location.directory);
        backupName = backup;
        return ERROR_SUCCESS;
    }
    return ERROR_WRITE_FAULT;
}

// What tells one version of a file from another without reading it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::timespec modified{};
    std::timespec changed{};

    explicit FileIdentity(const struct stat& info)
        : device(info.st_dev),
          inode(info.st_ino),
          size(info.st_size),
          modified(info.st_mtim),
          changed(info.st_ctim) {}
    FileIdentity() = default;

    // Without the status change time, which a hard link to the file (the
    // backup) moves on.
    bool SameContentAs(const FileIdentity& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               SameTime(modified, other.modified);
    }
    bool operator==(const FileIdentity& other) const {
        return SameContentAs(other) && SameTime(changed, other.changed);
    }

private:
    static bool SameTime(const std::timespec& a, const std::timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    }
};

// A store as last read or written by this process.
struct RememberedStore {
    std::string text;  // the bytes it was parsed from
    std::shared_ptr<ParsedStore> content;
    // Set when the file's status was last seen with these bytes and that
    // status dates from well before the moment it was taken: a later change
    // would then show in the status, even on a coarse file system clock.
    std::optional<FileIdentity> settledIdentity;
};

// A damaged store file already met in this run.
struct DamagedFile {
    FileIdentity identity;
    std::string backup;  // empty until a backup was made
    bool reported = false;
};

class StoreMemory {
public:
    // Never destroyed: freeing a large tree node by node at the program's
    // exit would only delay the exit.
    static StoreMemory& Instance() {
        static StoreMemory* const memory = new StoreMemory;
        return *memory;
    }

    std::mutex mutex;
    std::map<std::string, RememberedStore> stores;  // by store file
    std::map<std::string, DamagedFile> damaged;     // by store file

private:
    StoreMemory() = default;
};

std::timespec Now() {
    std::timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

bool Settled(const FileIdentity& identity, const std::timespec& seenAt) {
    const auto latest = std::max(identity.modified.tv_sec, identity.changed.tv_sec);
    return latest + kSettledSeconds < seenAt.tv_sec;
}

// Whether the rest of an open file is exactly `expected`, read a piece at a
// time: the usual answer needs no copy of a large file.
bool FileHolds(int fd, std::string_view expected) {
    std::vector<char> buffer(65536);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return expected.empty();
        const auto size = static_cast<std::size_t>(got);
        if (size > expected.size() || std::memcmp(buffer.data(), expected.data(), size) != 0) {
            return false;
        }
        expected.remove_prefix(size);
    }
}

struct StoreRead {
    LONG status = ERROR_SUCCESS;
    std::shared_ptr<ParsedStore> content;
    std::optional<FileIdentity> identity;  // none for a missing file
    std::string text;                      // read for a change only
};

std::shared_ptr<ParsedStore> EmptyStore(const StoreLocation& location) {
    return std::make_shared<ParsedStore>(location.rootName);
}

// Reads the store's current content. With `forChange` the caller gets the
// remembered tree for itself to change (the memory forgets it until the
// change is written); otherwise the tree stays remembered and shared.
StoreRead ReadStore(const StoreLocation& location, bool forChange) {
    StoreRead read;
    FileDescriptor fd(OpenForReading(location.file));
    if (!fd.Valid()) {
        if (errno != ENOENT) {
            read.status = StatusFromErrno(errno);
        } else {
            read.content = EmptyStore(location);
        }
        return read;
    }
    const std::timespec seenAt = Now();
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        read.status = ERROR_ACCESS_DENIED;
        return read;
    }
    const FileIdentity identity(info);
    read.identity = identity;

    StoreMemory& memory = StoreMemory::Instance();
    auto takeRemembered = [&](std::map<std::string, RememberedStore>::iterator it) {
        if (!forChange) return std::shared_ptr<ParsedStore>(it->second.content);
        std::shared_ptr<ParsedStore> content = std::move(it->second.content);
        read.text = std::move(it->second.text);
        memory.stores.erase(it);
        // A reader on another thread may still hold it: change a fresh copy.
        if (content.use_count() > 1) return std::shared_ptr<ParsedStore>();
        return content;
    };
    {
        std::lock_guard lock(memory.mutex);
        const auto it = memory.stores.find(location.file);
        if (it != memory.stores.end()) {
            RememberedStore& remembered = it->second;
            if (remembered.settledIdentity == identity) {
                read.content = takeRemembered(it);
                if (read.content) return read;
            } else if (static_cast<std::size_t>(info.st_size) == remembered.text.size() &&
                       FileHolds(fd.Get(), remembered.text)) {
                remembered.settledIdentity.reset();
                if (Settled(identity, seenAt)) remembered.settledIdentity = identity;
                read.content = takeRemembered(it);
                if (read.content) return read;
            }
        }
    }
    if (::lseek(fd.Get(), 0, SEEK_SET) != 0) {
        read.status = StatusFromErrno(errno);
        return read;
    }

    std::string text;
    text.reserve(std::min(static_cast<std::size_t>(info.st_size), kMaxStoreBytes) + 1);
    if (const int error = ReadAll(fd.Get(), kMaxStoreBytes, text); error != 0) {
        read.status = StatusFromErrno(error);
        return read;
    }
    if (text.size() > kMaxStoreBytes) {
        read.content = EmptyStore(location);
        read.content->damaged = true;
        return read;
    }

    std::lock_guard lock(memory.mutex);
    // An empty file is a store nothing was written to yet.
    auto parsed = text.empty() ? EmptyStore(location)
                               : std::make_shared<ParsedStore>(ParseRegText(text, location.rootName));
    read.content = parsed;
    if (forChange) {
        memory.stores.erase(location.file);
        read.text = std::move(text);
    } else {
        std::optional<FileIdentity> settled;
        if (Settled(identity, seenAt)) settled = identity;
        memory.stores.insert_or_assign(location.file,
                                       RememberedStore{std::move(text), std::move(parsed), settled});
    }
    return read;
}

void Remember(const StoreLocation& location, std::string text,
              std::shared_ptr<ParsedStore> content) {
    StoreMemory& memory = StoreMemory::Instance();
    std::lock_guard lock(memory.mutex);
    memory.stores.insert_or_assign(location.file,
                                   RememberedStore{std::move(text), std::move(content), {}});
}

// Backs up a damaged store once and replaces it, unless it is a link (to a
// file that is not a store, since it does not read as one): that is left
// alone. One line on stderr per damaged file and run tells what happened.
LONG ReplaceDamagedStore(const StoreLocation& location, const FileIdentity& identity,
                         std::string_view text) {
    StoreMemory& memory = StoreMemory::Instance();
    DamagedFile file;
    {
        std::lock_guard lock(memory.mutex);
        const auto it = memory.damaged.find(location.file);
        if (it != memory.damaged.end() && it->second.identity.SameContentAs(identity)) {
            file = it->second;
        } else {
            file.identity = identity;
        }
    }
    LONG status = file.backup.empty() ? KeepDamagedStore(location, file.backup) : ERROR_SUCCESS;
    const bool keptAsBackup = status == ERROR_SUCCESS;
    if (keptAsBackup) {
        status = IsSymbolicLink(location.file) ? ERROR_ACCESS_DENIED : ReplaceStore(location, text);
    }
    if (!file.reported) {
        file.reported = true;
        if (!keptAsBackup) {
            std::fprintf(stderr,
                         "Registry store %s could not be read in full, and no backup of it could "
                         "be made; it stays as it is.\n",
                         location.file.c_str());
        } else if (status == ERROR_SUCCESS) {
            std::fprintf(stderr,
                         "Registry store %s could not be read in full; it is kept as %s and "
                         "replaced by what could be read.\n",
                         location.file.c_str(), file.backup.c_str());
        } else {
            std::fprintf(stderr,
                         "Registry store %s could not be read in full; it is kept as %s but could "
                         "not be replaced, so it stays as it is.\n",
                         location.file.c_str(), file.backup.c_str());
        }
    }
    std::lock_guard lock(memory.mutex);
    if (status == ERROR_SUCCESS) {
        memory.damaged.erase(location.file);
    } else {
        memory.damaged.insert_or_assign(location.file, std::move(file));
    }
    return status;
}

}  // namespace

std::optional<StoreLocation> LocateStore(std::string_view rootName) {
    const auto config = posix::ConfigDirectory();
    if (!config) return std::nullopt;
    StoreLocation location;
    location.rootName = std::string(rootName);
    location.directory = *config + std::string(kStoreSubdirectory);
    location.file = location.directory + "/" + location.rootName + ".reg";
    location.lockFile = location.file + ".lock";
    return location;
}

LoadedStore LoadStore(const StoreLocation& location) {
    StoreRead read = ReadStore(location, false);
    return LoadedStore{read.status, std::move(read.content)};
}

LONG ChangeStore(const StoreLocation& location, const StoreChange& change) {
    LONG status = EnsureDirectory(location.directory);
    if (status != ERROR_SUCCESS) return status;
    FileDescriptor lock(
        ::open(location.lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kFileMode));
    if (!lock.Valid()) return StatusFromErrno(errno);
    ::fchmod(lock.Get(), kFileMode);
    status = LockStore(lock.Get());
    if (status != ERROR_SUCCESS) return status;

    StoreRead read = ReadStore(location, true);
    if (read.status != ERROR_SUCCESS) return read.status;
    ParsedStore& store = *read.content;
    bool changed = false;
    status = change(store.root, changed);
    // A failed change may have left the tree half changed: it is not kept.
    if (status != ERROR_SUCCESS) return status;
    if (!changed) {
        if (!store.damaged) Remember(location, std::move(read.text), std::move(read.content));
        return ERROR_SUCCESS;
    }

    std::string text = FormatRegText(store.root);
    if (text.size() > kMaxStoreBytes) return ERROR_OUTOFMEMORY;
    status = store.damaged ? ReplaceDamagedStore(location, *read.identity, text)
                           : ReplaceStore(location, text);
    if (status != ERROR_SUCCESS) return status;
    store.damaged = false;
    store.firstDamagedLine = 0;
    Remember(location, std::move(text), std::move(read.content));
    // The lock is released when its descriptor closes, after the rename.
    return ERROR_SUCCESS;
}

}  // namespace windrake::registry
