#include "platform/standin/registry/key_names.h"

#include "calc/text_characters.h"

namespace windrake::registry {

namespace {

char FoldChar(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string FoldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = FoldChar(c);
    return folded;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldChar(a[i]) != FoldChar(b[i])) return false;
    }
    return true;
}

bool IsValidKeyName(std::string_view name) {
    if (name.empty() || name.size() > kMaxKeyNameLength) return false;
    for (char c : name) {
        if (c == '\\' || text::IsControl(c)) return false;
    }
    return true;
}

bool IsValidValueName(std::string_view name) {
    if (name.size() > kMaxValueNameLength) return false;
    for (char c : name) {
        if (text::IsControl(c)) return false;
    }
    return true;
}

SubKeySplit SplitSubKey(const char* subKey, std::size_t baseDepth) {
    SubKeySplit result;
    if (subKey == nullptr || *subKey == '\0') return result;
    const std::string_view text(subKey);
    if (text.front() == '\\') {
        result.status = ERROR_BAD_PATHNAME;
        return result;
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\\', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = text.substr(start, end - start);
        if (!part.empty()) {
            if (!IsValidKeyName(part) || baseDepth + result.parts.size() >= kMaxKeyDepth) {
                result.status = ERROR_BAD_PATHNAME;
                result.parts.clear();
                return result;
            }
            result.parts.emplace_back(part);
        }
        start = end + 1;
    }
    return result;
}

}  // namespace windrake::registry
