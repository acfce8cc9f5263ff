#include "platform/linux/store/store_memory.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/linux/posix_file.h"

namespace windrake::registry {

namespace {

// A file whose times are older than this when its status is taken cannot
// change again without its times moving on, however coarse the clock that
// stamps them (a few milliseconds on Linux, 2 s on FAT).
constexpr std::time_t kSettledSeconds = 3;

bool SameTime(const std::timespec& a, const std::timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// A store as last read or written by this process.
struct RememberedStore {
    std::string text;  // the bytes it was parsed from
    std::shared_ptr<ParsedStore> content;
    // Set when the file's status was last seen with these bytes and that
    // status dates from well before the moment it was taken: a later change
    // would then show in the status, even on a coarse file system clock.
    std::optional<FileIdentity> settledIdentity;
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

std::shared_ptr<ParsedStore> EmptyStore(const StoreLocation& location) {
    return std::make_shared<ParsedStore>(location.rootName);
}

// Hands out a remembered tree: shared for a read; for a change taken out of
// the memory with its bytes, or null when a reader on another thread still
// holds it (the change then parses a fresh copy).
std::shared_ptr<ParsedStore> TakeRemembered(StoreMemory& memory,
                                            std::map<std::string, RememberedStore>::iterator it,
                                            bool forChange, StoreRead& read) {
    if (!forChange) return std::shared_ptr<ParsedStore>(it->second.content);
    std::shared_ptr<ParsedStore> content = std::move(it->second.content);
    read.text = std::move(it->second.text);
    memory.stores.erase(it);
    if (content.use_count() > 1) return std::shared_ptr<ParsedStore>();
    return content;
}

}  // namespace

FileIdentity::FileIdentity(const struct stat& info)
    : device(info.st_dev),
      inode(info.st_ino),
      size(info.st_size),
      modified(info.st_mtim),
      changed(info.st_ctim) {}

bool FileIdentity::SameContentAs(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           SameTime(modified, other.modified);
}

bool FileIdentity::operator==(const FileIdentity& other) const {
    return SameContentAs(other) && SameTime(changed, other.changed);
}

StoreRead MissingStore(const StoreLocation& location) {
    StoreRead read;
    read.content = EmptyStore(location);
    return read;
}

StoreRead ReadStore(const StoreLocation& location, int fd, bool forChange) {
    StoreRead read;
    const std::timespec seenAt = Now();
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        read.status = ERROR_ACCESS_DENIED;
        return read;
    }
    const FileIdentity identity(info);
    read.identity = identity;

    StoreMemory& memory = StoreMemory::Instance();
    {
        std::lock_guard lock(memory.mutex);
        const auto it = memory.stores.find(location.place);
        if (it != memory.stores.end() && it->second.settledIdentity == identity) {
            read.content = TakeRemembered(memory, it, forChange, read);
            if (read.content) return read;
        }
    }

    posix::FileContent file = posix::ReadWholeFile(fd, kMaxStoreBytes);
    if (file.state == posix::FileState::kTooLarge) {
        read.tooLarge = true;
        read.content = EmptyStore(location);
        read.content->damaged = true;
        return read;
    }
    if (file.state != posix::FileState::kRead) {
        read.status = ERROR_ACCESS_DENIED;
        return read;
    }

    std::lock_guard lock(memory.mutex);
    const auto it = memory.stores.find(location.place);
    if (it != memory.stores.end() && it->second.text == file.bytes) {
        it->second.settledIdentity.reset();
        if (Settled(identity, seenAt)) it->second.settledIdentity = identity;
        read.content = TakeRemembered(memory, it, forChange, read);
        if (read.content) return read;
    }
    // An empty file is a store nothing was written to yet.
    auto parsed = file.bytes.empty()
                      ? EmptyStore(location)
                      : std::make_shared<ParsedStore>(ParseRegText(file.bytes, location.rootName));
    read.content = parsed;
    if (forChange) {
        memory.stores.erase(location.place);
        read.text = std::move(file.bytes);
    } else {
        std::optional<FileIdentity> settled;
        if (Settled(identity, seenAt)) settled = identity;
        memory.stores.insert_or_assign(
            location.place, RememberedStore{std::move(file.bytes), std::move(parsed), settled});
    }
    return read;
}

void Remember(const StoreLocation& location, std::string text,
              std::shared_ptr<ParsedStore> content) {
    StoreMemory& memory = StoreMemory::Instance();
    std::lock_guard lock(memory.mutex);
    memory.stores.insert_or_assign(location.place,
                                   RememberedStore{std::move(text), std::move(content), {}});
}

}  // namespace windrake::registry
