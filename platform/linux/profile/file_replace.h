#pragma once
// The INI files on disk, over the shared file layer (platform/linux/posix_file.h):
// whole-file reading, and all-or-nothing replacement that keeps a symbolic
// link leading to the file, and an existing file's permission bits and,
// where allowed, its owner.

#include <filesystem>
#include <string_view>

#include "platform/linux/posix_file.h"

namespace windrake::ini {

using posix::FileContent;
using posix::FileState;

// No size limit: the file is read as it stands.
FileContent ReadWholeFile(const std::filesystem::path& path);

// A file that is not a regular file, or has no write permission bit at all
// (read-only), is not replaced, whoever asks.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace windrake::ini
