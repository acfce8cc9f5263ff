#include "platform/linux/store/store_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "platform/linux/path_resolution.h"
#include "platform/linux/posix_file.h"
#include "platform/linux/store/store_backup.h"
#include "platform/linux/store/store_memory.h"
#include "platform/linux/store/store_seam.h"
#include "platform/linux/store/store_status.h"

namespace windrake::registry {

namespace {

using posix::FileDescriptor;

constexpr mode_t kDirectoryMode = 0700;
// How long a change waits for another process's lock, and its longest nap.
constexpr auto kLockWait = std::chrono::seconds(3);
constexpr auto kLongestLockPause = std::chrono::milliseconds(20);
// How often a change starts over because the store or its lock was replaced
// under it before it gives up, as on a lock held too long.
constexpr int kMaxAttempts = 16;

using Deadline = std::chrono::steady_clock::time_point;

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

// Waits for the store's lock until the change's deadline: a process stopped
// while it holds the lock must not keep a save (at the program's exit)
// waiting for ever. Polling is the only portable way to give flock a deadline.
LONG LockStore(int fd, Deadline deadline) {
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

// Whether `name` in the directory is still the file open as `fd`: a lock
// file removed or replaced meanwhile no longer guards what its name guards,
// since the next save locks the new file without waiting. What no check can
// close: a lock file removed after a save's last check and before its rename
// lets another save read the store that is about to be replaced.
bool StillNamed(int directory, const std::string& name, int fd) {
    struct stat named {};
    struct stat open {};
    return ::fstatat(directory, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// Whether `name` in the directory is still the store file that was read, or
// still missing if it was.
bool StillTheFileRead(int directory, const std::string& name,
                      const std::optional<FileIdentity>& identity) {
    struct stat info {};
    if (::fstatat(directory, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT && !identity;
    }
    return identity && identity->SameFileAs(info);
}

// One line on stderr per store file, kind of trouble and run.
void ReportOnce(const StoreLocation& location, const char* kind, const std::string& line) {
    static std::mutex mutex;
    static std::set<std::string>* const reported = new std::set<std::string>;
    std::lock_guard lock(mutex);
    if (reported->insert(location.place + '\n' + kind).second) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

std::function<void()>& SaveSeam() {
    static std::function<void()>* const seam = new std::function<void()>;
    return *seam;
}

// One pass of a change: the store's path resolved once, and every step done
// in the directory that resolution opened, under the lock beside the file
// written there. kStartOver when the store or the lock was replaced under it.
LONG ChangeOnce(const StoreLocation& location, const StoreChange& change, Deadline deadline) {
    posix::ResolvedPath resolved;
    if (const int error = posix::ResolvePath(location.place, resolved); error != 0) {
        return StatusFromErrno(error);
    }
    if (!resolved.changeableByOthers.empty()) {
        ReportOnce(location, "others",
                   "Registry store " + location.place + " leads into " +
                       resolved.changeableByOthers +
                       ", a folder other users can change, so it is not written through.");
        return ERROR_ACCESS_DENIED;
    }
    const int directory = resolved.directory.Get();
    const std::string& name = resolved.name;

    const std::string lockName = name + ".lock";
    FileDescriptor lock(::openat(directory, lockName.c_str(),
                                 O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kStoreFileMode));
    if (!lock.Valid()) return StatusFromErrno(errno);
    ::fchmod(lock.Get(), kStoreFileMode);
    if (const LONG status = LockStore(lock.Get(), deadline); status != ERROR_SUCCESS) return status;
    if (!StillNamed(directory, lockName, lock.Get())) return kStartOver;

    StoreRead read;
    const FileDescriptor file(::openat(directory, name.c_str(),
                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Valid()) {
        read = ReadStore(location, file.Get(), true);
    } else if (errno == ENOENT) {
        read = MissingStore(location);
    } else {
        // A link now where the resolution found none: it was swapped in since.
        return errno == ELOOP ? kStartOver : StatusFromErrno(errno);
    }
    if (read.status != ERROR_SUCCESS) return read.status;
    if (read.tooLarge) {
        ReportOnce(location, "size",
                   "Registry store " + location.place + " is larger than " +
                       std::to_string(kMaxStoreBytes / (1024 * 1024)) +
                       " MB, too large to read; it stays as it is and nothing is saved to it.");
        return ERROR_DISK_FULL;
    }
    ParsedStore& store = *read.content;
    bool changed = false;
    LONG status = change(store.root, changed);
    // A failed change may have left the tree half changed: it is not kept.
    if (status != ERROR_SUCCESS) return status;
    if (!changed) {
        if (!store.damaged) Remember(location, std::move(read.text), std::move(read.content));
        return ERROR_SUCCESS;
    }
    std::string text = FormatRegText(store.root);
    if (text.size() > kMaxStoreBytes) return ERROR_OUTOFMEMORY;

    // The file replaced is the file read, and the lock still guards it, or
    // nothing is replaced.
    const auto replace = [&]() -> LONG {
        if (const auto& seam = SaveSeam()) seam();
        posix::Replacement replacement;
        if (const int error = replacement.Prepare(directory, name, text, kStoreFileMode);
            error != 0) {
            return Status(error);
        }
        if (!StillTheFileRead(directory, name, read.identity) ||
            !StillNamed(directory, lockName, lock.Get())) {
            return kStartOver;
        }
        return Status(replacement.Commit());
    };
    if (store.damaged) {
        const FileDescriptor registry(
            ::open(StoreDirectory(location).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!registry.Valid()) return StatusFromErrno(errno);
        status = ReplaceDamagedStore({location, registry.Get(), directory, name,
                                      resolved.lastNameWasLink, *read.identity, read.text},
                                     replace);
    } else {
        status = replace();
    }
    if (status != ERROR_SUCCESS) return status;
    store.damaged = false;
    store.firstDamagedLine = 0;
    Remember(location, std::move(text), std::move(read.content));
    // The lock is released when its descriptor closes, after the rename.
    return ERROR_SUCCESS;
}

}  // namespace

namespace testing {

void SetSaveSeam(std::function<void()> seam) { SaveSeam() = std::move(seam); }

}  // namespace testing

std::optional<StoreLocation> LocateStore(std::string_view rootName) {
    const auto config = posix::ConfigDirectory();
    if (!config) return std::nullopt;
    std::string file = *config;
    file.append("/").append(StoreName(rootName));
    return StoreLocation{std::string(rootName), std::move(file)};
}

LoadedStore LoadStore(const StoreLocation& location) {
    const FileDescriptor fd(posix::OpenForReading(location.place));
    if (!fd.Valid()) {
        if (errno != ENOENT) return LoadedStore{StatusFromErrno(errno), nullptr};
        return LoadedStore{ERROR_SUCCESS, MissingStore(location).content};
    }
    StoreRead read = ReadStore(location, fd.Get(), false);
    return LoadedStore{read.status, std::move(read.content)};
}

std::string StoreDirectory(const StoreLocation& location) {
    return posix::DirectoryOf(location.place);
}

LONG ChangeStore(const StoreLocation& location, const StoreChange& change) {
    const LONG status = EnsureDirectory(StoreDirectory(location));
    if (status != ERROR_SUCCESS) return status;
    const Deadline deadline = std::chrono::steady_clock::now() + kLockWait;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const LONG result = ChangeOnce(location, change, deadline);
        if (result != kStartOver) return result;
    }
    return ERROR_LOCK_VIOLATION;
}

}  // namespace windrake::registry
