#pragma once
// Whole-file reading and all-or-nothing replacement. A replacement is written
// to a new file beside the old one, flushed to the disk and renamed over it,
// so a crash or a full disk at any moment leaves either the old file or the
// new one, never a mix; a replacement that fails leaves the old file as it
// was.

#include <filesystem>
#include <string>
#include <string_view>

namespace windrake::ini {

enum class FileState {
    kMissing,     // no such file
    kRead,        // bytes hold the whole file
    kUnreadable,  // present but not a readable regular file
};

struct FileContent {
    FileState state = FileState::kMissing;
    std::string bytes;
};

FileContent ReadWholeFile(const std::filesystem::path& path);

// A symbolic link keeps leading to the file, and an existing file keeps its
// permission bits and, where allowed, its owner. A file without any write
// permission bit is read-only and is not replaced, whoever asks.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace windrake::ini
