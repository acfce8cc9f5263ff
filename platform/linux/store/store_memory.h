#pragma once
// The store kept in memory: each store file's parsed tree with the bytes it
// came from, so that a call parses the file again only when those bytes
// changed, and does not even read a file whose status (device, inode, size,
// times) has not changed since well before it was last read.

#include <sys/stat.h>

#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "platform/linux/store/store_file.h"
#include "platform/standin/registry/reg_file_format.h"
#include "platform/win32_api.h"

namespace windrake::registry {

// What tells one version of a file from another without reading it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::timespec modified{};
    std::timespec changed{};

    explicit FileIdentity(const struct stat& info);
    FileIdentity() = default;

    // The same file, whatever its content now.
    bool SameFileAs(const struct stat& info) const {
        return device == info.st_dev && inode == info.st_ino;
    }
    // Without the status change time, which a hard link to the file (the
    // backup) moves on.
    bool SameContentAs(const FileIdentity& other) const;
    bool operator==(const FileIdentity& other) const;
};

struct StoreRead {
    LONG status = ERROR_SUCCESS;
    std::shared_ptr<ParsedStore> content;  // null when status tells an error
    std::optional<FileIdentity> identity;  // none for a missing file
    bool tooLarge = false;                 // beyond kMaxStoreBytes, so not read
    std::string text;                      // the bytes read, for a change only
};

// A store file that does not exist: an empty store.
StoreRead MissingStore(const StoreLocation& location);

// Reads the store's current content from the open file `fd`. With
// `forChange` the caller gets the remembered tree for itself to change (the
// memory forgets it until the change is written) and the bytes it came from;
// otherwise the tree stays remembered and shared. A file beyond the size
// limit is not read: it reads as an empty store marked damaged.
StoreRead ReadStore(const StoreLocation& location, int fd, bool forChange);

// The store as just written (or read and left unchanged) by a change.
void Remember(const StoreLocation& location, std::string text,
              std::shared_ptr<ParsedStore> content);

}  // namespace windrake::registry
