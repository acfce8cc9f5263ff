#include "platform/linux/store/store_backup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>

#include "platform/linux/posix_file.h"
#include "platform/linux/store/store_status.h"

namespace windrake::registry {

namespace {

using posix::FileDescriptor;

// A damaged store file already met in this run.
struct DamagedFile {
    FileIdentity identity;
    std::string backup;  // empty until a backup was made
    bool reported = false;
};

struct DamagedFiles {
    std::mutex mutex;
    std::map<std::string, DamagedFile> files;  // by store file
};

DamagedFiles& Damaged() {
    static DamagedFiles* const files = new DamagedFiles;
    return *files;
}

// The local time, as backups' names give it.
std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

bool IsBackupName(const StoreLocation& location, std::string_view name) {
    const std::string prefix = location.rootName + ".damaged-";
    return name.size() > prefix.size() + 4 && name.substr(0, prefix.size()) == prefix &&
           name.substr(name.size() - 4) == ".reg";
}

// Writes the bytes as read into a new file that must not exist yet; the copy
// is then exactly what was found damaged. `nameTaken` tells that another file
// already has the backup's name.
LONG WriteBackup(const DamagedStore& store, const std::string& backup, bool& nameTaken) {
    nameTaken = false;
    FileDescriptor target(::openat(store.registryDirectory, backup.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                                   kStoreFileMode));
    if (!target.Valid()) {
        nameTaken = errno == EEXIST;
        return StatusFromErrno(errno);
    }
    LONG status =
        ::fchmod(target.Get(), kStoreFileMode) == 0 ? ERROR_SUCCESS : StatusFromErrno(errno);
    if (status == ERROR_SUCCESS) status = Status(posix::WriteAll(target.Get(), store.bytes));
    if (status == ERROR_SUCCESS) status = Status(posix::SyncAndClose(target));
    if (status != ERROR_SUCCESS) ::unlinkat(store.registryDirectory, backup.c_str(), 0);
    return status;
}

// A hard link keeps the very file at no cost, but only a regular file that no
// other name shares, in the registry folder itself, may be linked: its mode
// is then set to the owner's alone, and that must change nothing outside the
// store's folder.
bool LinkBackup(const DamagedStore& store, const std::string& backup, bool& nameTaken) {
    nameTaken = false;
    if (store.reachedThroughLink) return false;
    struct stat info {};
    if (::fstatat(store.storeDirectory, store.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode) || info.st_nlink != 1 || !store.identity.SameFileAs(info)) {
        return false;
    }
    if (::linkat(store.storeDirectory, store.name.c_str(), store.registryDirectory, backup.c_str(),
                 0) != 0) {
        nameTaken = errno == EEXIST;
        return false;
    }
    FileDescriptor linked(::openat(store.registryDirectory, backup.c_str(),
                                   O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!linked.Valid() || ::fstat(linked.Get(), &info) != 0 || !store.identity.SameFileAs(info)) {
        // The store changed under us: keep a copy instead.
        ::unlinkat(store.registryDirectory, backup.c_str(), 0);
        return false;
    }
    ::fchmod(linked.Get(), kStoreFileMode);
    return true;
}

// A backup of this very file made by an earlier run: the same file linked,
// or a copy with the same bytes.
std::optional<std::string> EarlierBackup(const DamagedStore& store) {
    const int listed = ::openat(store.registryDirectory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return std::nullopt;
    DIR* directory = ::fdopendir(listed);
    if (directory == nullptr) {
        ::close(listed);
        return std::nullopt;
    }
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(directory)) {
        if (!IsBackupName(store.location, entry->d_name)) continue;
        struct stat info {};
        if (::fstatat(store.registryDirectory, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) ||
            static_cast<std::size_t>(info.st_size) != store.bytes.size()) {
            continue;
        }
        bool same = store.identity.SameFileAs(info);
        if (!same) {
            const FileDescriptor copy(::openat(store.registryDirectory, entry->d_name,
                                               O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
            same = copy.Valid() &&
                   posix::ReadWholeFile(copy.Get(), store.bytes.size()).bytes == store.bytes;
        }
        if (same) {
            found = StoreDirectory(store.location) + "/" + entry->d_name;
            break;
        }
    }
    ::closedir(directory);
    return found;
}

// Keeps the damaged store under a new name beside it, unless an earlier run
// already did, and gives that name.
LONG KeepDamagedStore(const DamagedStore& store, std::string& backupPath) {
    if (auto earlier = EarlierBackup(store)) {
        backupPath = std::move(*earlier);
        return ERROR_SUCCESS;
    }
    const std::string stamp = TimeStamp();
    for (int attempt = 1; attempt <= kBackupNameAttempts; ++attempt) {
        const std::string backup = DamagedStoreName(store.location.rootName, stamp, attempt);
        bool nameTaken = false;
        if (!LinkBackup(store, backup, nameTaken)) {
            if (nameTaken) continue;
            const LONG status = WriteBackup(store, backup, nameTaken);
            if (nameTaken) continue;
            if (status != ERROR_SUCCESS) return status;
        }
        posix::SyncDirectory(store.registryDirectory);
        backupPath = StoreDirectory(store.location) + "/" + backup;
        return ERROR_SUCCESS;
    }
    return ERROR_WRITE_FAULT;
}

void Report(const StoreLocation& location, const DamagedFile& file, bool keptAsBackup,
            LONG status) {
    if (!keptAsBackup) {
        std::fprintf(stderr,
                     "Registry store %s could not be read in full, and no backup of it could "
                     "be made; it stays as it is.\n",
                     location.place.c_str());
    } else if (status == ERROR_SUCCESS) {
        std::fprintf(stderr,
                     "Registry store %s could not be read in full; it is kept as %s and "
                     "replaced by what could be read.\n",
                     location.place.c_str(), file.backup.c_str());
    } else {
        std::fprintf(stderr,
                     "Registry store %s could not be read in full; it is kept as %s but could "
                     "not be replaced, so it stays as it is.\n",
                     location.place.c_str(), file.backup.c_str());
    }
}

}  // namespace

LONG ReplaceDamagedStore(const DamagedStore& store, const std::function<LONG()>& replace) {
    DamagedFiles& damaged = Damaged();
    DamagedFile file;
    {
        std::lock_guard lock(damaged.mutex);
        const auto it = damaged.files.find(store.location.place);
        if (it != damaged.files.end() && it->second.identity.SameContentAs(store.identity)) {
            file = it->second;
        } else {
            file.identity = store.identity;
        }
    }
    LONG status = file.backup.empty() ? KeepDamagedStore(store, file.backup) : ERROR_SUCCESS;
    const bool keptAsBackup = status == ERROR_SUCCESS;
    if (keptAsBackup) status = store.reachedThroughLink ? ERROR_ACCESS_DENIED : replace();
    if (status != kStartOver && !file.reported) {
        file.reported = true;
        Report(store.location, file, keptAsBackup, status);
    }
    std::lock_guard lock(damaged.mutex);
    if (status == ERROR_SUCCESS) {
        damaged.files.erase(store.location.place);
    } else {
        damaged.files.insert_or_assign(store.location.place, std::move(file));
    }
    return status;
}

}  // namespace windrake::registry
