// GetPrivateProfileStringA and WritePrivateProfileStringA for systems without
// kernel32: each call reads the whole file, and each write replaces it whole.
// No file is held open between calls and nothing is cached.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "calc/text_characters.h"
#include "platform/linux/profile/file_replace.h"
#include "platform/linux/profile/profile_location.h"
#include "platform/linux/profile/profile_text.h"
#include "platform/win32_api.h"

namespace {

using namespace windrake::ini;

constexpr BOOL kTrue = 1;
constexpr BOOL kFalse = 0;

DWORD CopyText(std::string_view text, LPSTR buffer, DWORD size) {
    const std::size_t count = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<DWORD>(count);
}

// Names one after the other, each with its zero, and a final zero. A list
// that does not fit is cut and ends with two zeros; the result is then size-2.
DWORD CopyNameList(const std::vector<std::string>& names, LPSTR buffer, DWORD size) {
    std::string list;
    for (const std::string& name : names) {
        list += name;
        list += '\0';
    }
    if (list.size() < size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<DWORD>(list.size());
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

std::optional<std::string> ReadProfile(LPCSTR fileName) {
    const std::optional<ProfileLocation> location = LocateProfile(fileName);
    if (!location) return std::nullopt;
    FileContent file = ReadWholeFile(location->file);
    if (file.state != FileState::kRead) return std::nullopt;
    return std::move(file.bytes);
}

DWORD GetProfileText(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer, DWORD size,
                     LPCSTR fileName) {
    const std::optional<std::string> content = ReadProfile(fileName);
    if (section == nullptr) {
        return CopyNameList(content ? SectionNames(*content) : std::vector<std::string>{}, buffer,
                            size);
    }
    if (key == nullptr) {
        std::optional<std::vector<std::string>> keys;
        if (content) keys = KeyNames(*content, section);
        return CopyNameList(keys ? *keys : std::vector<std::string>{}, buffer, size);
    }
    if (content) {
        if (const std::optional<std::string> text = FindText(*content, section, key)) {
            return CopyText(*text, buffer, size);
        }
    }
    return CopyText(windrake::text::TrimTrailingBlanks(defaultText != nullptr ? defaultText : ""), buffer, size);
}

BOOL WriteProfileText(LPCSTR section, LPCSTR key, LPCSTR text, LPCSTR fileName) {
    if (section == nullptr) return key == nullptr && text == nullptr ? kTrue : kFalse;
    const std::optional<ProfileLocation> location = LocateProfile(fileName);
    if (!location) return kFalse;
    const bool deleting = key == nullptr || text == nullptr;
    if (!deleting && !CanWrite(section, key, text)) return kFalse;

    const FileContent file = ReadWholeFile(location->file);
    // What cannot be read is never overwritten with less.
    if (file.state == FileState::kUnreadable) return kFalse;
    std::string updated = key == nullptr    ? WithoutSection(file.bytes, section)
                          : text == nullptr ? WithoutKey(file.bytes, section, key)
                                            : WithText(file.bytes, section, key, text);
    if (deleting && updated == file.bytes) return kTrue;

    if (location->inConfigDirectory) {
        std::error_code error;
        std::filesystem::create_directories(location->file.parent_path(), error);
        if (error) return kFalse;
    }
    return ReplaceFile(location->file, updated) ? kTrue : kFalse;
}

}  // namespace

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer,
                               DWORD size, LPCSTR fileName) {
    if (buffer == nullptr || size == 0) return 0;
    try {
        return GetProfileText(section, key, defaultText, buffer, size, fileName);
    } catch (...) {
        // Out of memory on a huge file: the caller sees the default, as for
        // any file that cannot be read.
        buffer[0] = '\0';
        if (section == nullptr || key == nullptr) return 0;
        return CopyText(windrake::text::TrimTrailingBlanks(defaultText != nullptr ? defaultText : ""), buffer,
                        size);
    }
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR text, LPCSTR fileName) {
    try {
        return WriteProfileText(section, key, text, fileName);
    } catch (...) {
        return kFalse;
    }
}
