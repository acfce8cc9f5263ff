#include "profile_dir.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace windrake::testing {

namespace {

namespace fs = std::filesystem;

// Lower-case, and free of ".ini": the application name is lower-cased whole
// before use, directory included, and gets ".ini" only when it holds none.
fs::path BaseDirectory() {
    fs::path base = fs::temp_directory_path();
#ifndef _WIN32
    const std::string text = base.string();
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') return "/tmp";
    }
    if (text.find(".ini") != std::string::npos) return "/tmp";
#endif
    return base;
}

}  // namespace

ProfileDir::ProfileDir() {
    std::random_device entropy;
    const fs::path base = BaseDirectory();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = base / ("windrake-settings-" + std::to_string(entropy()));
        if (fs::create_directory(candidate)) {
            path_ = candidate;
            configHome_.emplace("XDG_CONFIG_HOME", ConfigPath().string());
            return;
        }
    }
    throw std::runtime_error("no test directory could be made in " + base.string());
}

ProfileDir::~ProfileDir() {
    configHome_.reset();
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::string ProfileDir::File(const std::string& name) const { return (path_ / name).string(); }

void ProfileDir::Put(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + File(name));
}

std::string ProfileDir::Bytes(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::string bytes(fs::file_size(path_ / name), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) throw std::runtime_error("cannot read " + File(name));
    return bytes;
}

bool ProfileDir::Exists(const std::string& name) const { return fs::exists(path_ / name); }

std::vector<std::string> ProfileDir::Entries() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace windrake::testing
