#pragma once
// File helpers for the tests that look at the store's own files.

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "tests/support/environment_override.h"
#include "tests/support/registry_area.h"

namespace store_test {

inline std::string StoreDirectory(const RegistryArea& area) {
    return area.ConfigDirectory() + "/windrake/registry";
}

inline std::string StoreFile(const RegistryArea& area, const std::string& root = "HKEY_CURRENT_USER") {
    return StoreDirectory(area) + "/" + root + ".reg";
}

// The file's first `most` bytes (the whole file by default); empty when it
// cannot be read. A check of a store's start need not read a gigabyte.
inline std::string ReadFile(const std::string& path, std::size_t most = std::string::npos) {
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return bytes;
    char buffer[65536];
    std::size_t got = 0;
    while (bytes.size() < most &&
           (got = std::fread(buffer, 1, std::min(sizeof buffer, most - bytes.size()), file)) > 0) {
        bytes.append(buffer, got);
    }
    std::fclose(file);
    return bytes;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every file and directory below `root`, as paths relative to it.
inline std::set<std::string> ListTree(const std::string& root) {
    std::set<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        entries.insert(std::filesystem::relative(entry.path(), root).string());
    }
    return entries;
}

inline mode_t Mode(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

using windrake::testing::EnvironmentOverride;

}  // namespace store_test
