#pragma once
// The POSIX file layer both stores stand on, the INI files and the registry
// store: an owned descriptor, reading a file whole up to a limit, replacing a
// file all or nothing, and the user's configuration directory. Failures are
// errno values (0 is success); each store turns them into results of its own.
//
// A replacement is written to a new file in the directory of the file it
// replaces, flushed to the disk and renamed over it, so a crash or a full
// disk at any moment leaves the old file or the new one, never a mix; a
// replacement that fails leaves the old file as it was. Its temporary name is
// ".name.PID-N.tmp"; those of writers that no longer run (killed mid-write)
// go at the next replacement.

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace windrake::posix {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now and reports the error a close can carry (a deferred write
    // error on some file systems): 0 or errno.
    int Close();

private:
    int fd_;
};

// Opens a file for reading without blocking (a FIFO in place of the file
// must not hang the reader) and without making it a controlling terminal.
int OpenForReading(const std::string& path);

// Appends the rest of an open file to `bytes`, but stops once more than
// `limit` bytes are there, so that a file beyond the limit shows as larger.
int ReadAll(int fd, std::size_t limit, std::string& bytes);

enum class FileState {
    kMissing,     // no such file
    kRead,        // bytes hold the whole file
    kTooLarge,    // more than the limit; bytes hold none of it
    kUnreadable,  // present but not a readable regular file
};

struct FileContent {
    FileState state = FileState::kMissing;
    std::string bytes;
};

FileContent ReadWholeFile(const std::string& path, std::size_t limit);
// The same for an open file, read from its start. A regular file whose
// status already shows it beyond the limit is not read at all.
FileContent ReadWholeFile(int fd, std::size_t limit);

int WriteAll(int fd, std::string_view bytes);
// Flushes the file to the disk and closes it.
int SyncAndClose(FileDescriptor& fd);
// Flushes the entries of an open directory to the disk: a name just made or
// renamed there then survives a crash.
int SyncDirectory(int directory);

std::string DirectoryOf(const std::string& path);

bool IsSymbolicLink(const std::string& path);

// Links followed on one path before it counts as a loop, as the kernel counts.
inline constexpr int kMaxLinkHops = 40;

// The file a path finally names, following links, also to a file that does
// not exist yet. Nothing for a loop of links or one that cannot be read.
std::optional<std::string> FinalTarget(std::string path);

// A new version of the file `name` in an open directory: Prepare writes it
// whole under a temporary name in that directory and flushes it; Commit
// renames it over `name` within the same directory, so whatever entry has
// that name then (a link included) is what gets replaced, never a file a link
// leads to. Dropped without a commit, the temporary file goes.
//
// With `mode` the new file has those permission bits; without, it keeps those
// of the file it replaces and, where allowed, its owner (a new file gets 0666
// less the umask).
class Replacement {
public:
    Replacement() = default;
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement();

    int Prepare(int directory, std::string name, std::string_view bytes,
                std::optional<mode_t> mode);
    int Commit();

private:
    int directory_ = -1;
    std::string name_;
    std::string temporary_;  // empty when there is nothing to commit
};

// Replaces the file `path` finally names (through any symbolic links, which
// stay) with `bytes`, as a Replacement in that file's directory.
int ReplaceFile(const std::string& path, std::string_view bytes, std::optional<mode_t> mode);

// The user's configuration directory: $XDG_CONFIG_HOME when it is an
// absolute path (relative values are ignored, as the XDG rules ask),
// otherwise ~/.config, home being $HOME when absolute or else the password
// database's. Nothing when none of them names one.
std::optional<std::string> ConfigDirectory();

}  // namespace windrake::posix
