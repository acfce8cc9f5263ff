// The profile functions in a browser, where there are no INI files: every
// read finds no file and every write fails, as on a desktop with no
// configuration folder. The program itself keeps its settings in the
// registry store (local_storage_store.cpp); these exist for the settings
// unit's INI storage, which it offers to every program.

#include <algorithm>
#include <cstring>
#include <string_view>

#include "calc/text_characters.h"
#include "platform/win32_api.h"

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer,
                               DWORD size, LPCSTR /*fileName*/) {
    if (buffer == nullptr || size == 0) return 0;
    // The list of sections, or of a section's keys: empty.
    if (section == nullptr || key == nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    const std::string_view text =
        windrake::text::TrimTrailingBlanks(defaultText != nullptr ? defaultText : "");
    const std::size_t count = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<DWORD>(count);
}

BOOL WritePrivateProfileStringA(LPCSTR /*section*/, LPCSTR /*key*/, LPCSTR /*text*/,
                                LPCSTR /*fileName*/) {
    return 0;
}
