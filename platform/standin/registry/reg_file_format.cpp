#include "platform/standin/registry/reg_file_format.h"

#include <optional>

#include "calc/text_characters.h"

namespace windrake::registry {

namespace {

constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kLineEnd = "\r\n";
// Hex lines are wrapped before this column, as regedit wraps them.
constexpr std::size_t kHexWrapColumn = 77;
constexpr char kHexDigits[] = "0123456789abcdef";

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && SameName(s.substr(0, prefix.size()), prefix);
}

// A REG_SZ whose text holds no zero and no control character fits the quoted form.
bool FitsQuotedForm(const RegistryValue& value) {
    if (value.type != REG_SZ || value.data.empty() || value.data.back() != '\0') return false;
    for (std::size_t i = 0; i + 1 < value.data.size(); ++i) {
        if (value.data[i] == '\0' || text::IsControl(value.data[i])) return false;
    }
    return true;
}

void AppendHexByte(std::string& out, unsigned char byte) {
    out.push_back(kHexDigits[byte >> 4]);
    out.push_back(kHexDigits[byte & 0xF]);
}

std::string HexNumber(DWORD n) {
    std::string digits;
    do {
        digits.insert(digits.begin(), kHexDigits[n & 0xF]);
        n >>= 4;
    } while (n != 0);
    return digits;
}

std::string FormatHexData(std::string lead, const RegistryValue& value) {
    lead += value.type == REG_BINARY ? "hex:" : "hex(" + HexNumber(value.type) + "):";
    std::string out;
    std::string line = std::move(lead);
    for (std::size_t i = 0; i < value.data.size(); ++i) {
        const bool last = i + 1 == value.data.size();
        if (line.size() + (last ? 2 : 3) > kHexWrapColumn) {
            out += line;
            out += '\\';
            out += kLineEnd;
            line = "  ";
        }
        AppendHexByte(line, static_cast<unsigned char>(value.data[i]));
        if (!last) line += ',';
    }
    out += line;
    return out;
}

// Splits a text into lines at LF, dropping a CR before it.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    bool Next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        line = text_.substr(pos_, end - pos_);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos_ = end + 1;
        ++number_;
        return true;
    }

    // The line that Next would give, without taking it.
    bool Peek(std::string_view& line) const {
        LineReader ahead = *this;
        return ahead.Next(line);
    }

    std::size_t Number() const { return number_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t number_ = 0;
};

// Reads a quoted text starting at s[pos] == '"'; on success pos is past the
// closing quote.
std::optional<std::string> ParseQuoted(std::string_view s, std::size_t& pos) {
    if (pos >= s.size() || s[pos] != '"') return std::nullopt;
    std::string text;
    for (std::size_t i = pos + 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            pos = i + 1;
            return text;
        }
        if (c == '\\') {
            if (i + 1 >= s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) return std::nullopt;
            text.push_back(s[++i]);
        } else {
            text.push_back(c);
        }
    }
    return std::nullopt;
}

// A comma-separated list of two-digit hex bytes; a comma may close the list.
std::optional<std::string> ParseHexBytes(std::string_view list) {
    std::string bytes;
    list = text::TrimTrailingBlanks(text::TrimLeadingBlanks(list));
    if (list.empty()) return bytes;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        const std::string_view token = text::TrimTrailingBlanks(text::TrimLeadingBlanks(list.substr(start, end - start)));
        if (token.size() != 2) return std::nullopt;
        const int high = text::HexDigitValue(token[0]);
        const int low = text::HexDigitValue(token[1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<char>(high * 16 + low));
        start = end + 1;
    }
    return bytes;
}

struct ValueLine {
    std::string name;
    bool remove = false;
    RegistryValue value;
};

std::optional<DWORD> ParseDword(std::string_view digits) {
    digits = text::TrimTrailingBlanks(digits);
    if (digits.size() != 8) return std::nullopt;
    DWORD n = 0;
    for (char c : digits) {
        const int d = text::HexDigitValue(c);
        if (d < 0) return std::nullopt;
        n = n * 16 + static_cast<DWORD>(d);
    }
    return n;
}

// The data after "hex" or "hex(N)": the type and the byte list, reading on
// through continuation lines that a trailing backslash announces.
std::optional<RegistryValue> ParseHexValue(std::string_view rest, LineReader& lines) {
    DWORD type = REG_BINARY;
    std::size_t pos = 3;  // past "hex"
    if (pos < rest.size() && rest[pos] == '(') {
        const std::size_t close = rest.find(')', pos);
        if (close == std::string_view::npos || close == pos + 1 || close - pos - 1 > 8) {
            return std::nullopt;
        }
        type = 0;
        for (std::size_t i = pos + 1; i < close; ++i) {
            const int d = text::HexDigitValue(rest[i]);
            if (d < 0) return std::nullopt;
            type = type * 16 + static_cast<DWORD>(d);
        }
        pos = close + 1;
    }
    if (pos >= rest.size() || rest[pos] != ':') return std::nullopt;
    std::string list;
    std::string_view piece = text::TrimTrailingBlanks(rest.substr(pos + 1));
    while (!piece.empty() && piece.back() == '\\') {
        piece.remove_suffix(1);
        list += piece;
        // Cut off after the backslash: at the end of the text, or before a
        // key line, which always starts its key and is never hex data.
        std::string_view next;
        if (!lines.Peek(next) || text::TrimLeadingBlanks(next).starts_with('[')) return std::nullopt;
        lines.Next(next);
        piece = text::TrimTrailingBlanks(text::TrimLeadingBlanks(next));
    }
    list += piece;
    auto bytes = ParseHexBytes(list);
    if (!bytes) return std::nullopt;
    return MakeValue(type, std::move(*bytes));
}

std::optional<ValueLine> ParseValueLine(std::string_view line, LineReader& lines) {
    ValueLine result;
    std::size_t pos = 0;
    if (line[0] == '@') {
        pos = 1;
    } else {
        auto name = ParseQuoted(line, pos);
        if (!name || name->empty() || !IsValidValueName(*name)) return std::nullopt;
        result.name = std::move(*name);
    }
    std::string_view rest = text::TrimLeadingBlanks(line.substr(pos));
    if (rest.empty() || rest.front() != '=') return std::nullopt;
    rest = text::TrimLeadingBlanks(rest.substr(1));
    if (rest.empty()) return std::nullopt;

    if (rest.front() == '-') {
        if (!text::TrimTrailingBlanks(rest.substr(1)).empty()) return std::nullopt;
        result.remove = true;
        return result;
    }
    if (rest.front() == '"') {
        std::size_t end = 0;
        auto text = ParseQuoted(rest, end);
        if (!text || !text::TrimTrailingBlanks(rest.substr(end)).empty()) return std::nullopt;
        result.value = MakeValue(REG_SZ, std::move(*text));
        return result;
    }
    if (StartsWithNoCase(rest, "dword:")) {
        const auto n = ParseDword(rest.substr(6));
        if (!n) return std::nullopt;
        std::string bytes(4, '\0');
        for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>((*n >> (8 * i)) & 0xFF);
        result.value = RegistryValue{REG_DWORD, std::move(bytes)};
        return result;
    }
    if (StartsWithNoCase(rest, "hex")) {
        auto value = ParseHexValue(rest, lines);
        if (!value) return std::nullopt;
        result.value = std::move(*value);
        return result;
    }
    return std::nullopt;
}

struct KeyLine {
    bool remove = false;
    KeyPath path;  // below the root
};

std::optional<KeyLine> ParseKeyLine(std::string_view line, std::string_view rootName) {
    line = text::TrimTrailingBlanks(line);
    if (line.size() < 2 || line.back() != ']') return std::nullopt;
    std::string_view inner = line.substr(1, line.size() - 2);
    KeyLine result;
    if (!inner.empty() && inner.front() == '-') {
        result.remove = true;
        inner.remove_prefix(1);
    }
    const std::size_t firstSlash = inner.find('\\');
    if (!SameName(inner.substr(0, firstSlash), rootName)) return std::nullopt;
    if (firstSlash == std::string_view::npos) {
        if (result.remove) return std::nullopt;  // the root itself stays
        return result;
    }
    std::size_t start = firstSlash + 1;
    while (true) {
        std::size_t end = inner.find('\\', start);
        if (end == std::string_view::npos) end = inner.size();
        const std::string_view part = inner.substr(start, end - start);
        if (!IsValidKeyName(part) || result.path.size() >= kMaxKeyDepth) return std::nullopt;
        result.path.emplace_back(part);
        if (end == inner.size()) break;
        start = end + 1;
    }
    return result;
}

// The unnamed value first, as regedit lists it, then the others in the
// order they were set.
void FormatValues(const RegistryKey& key, std::string& out) {
    for (const bool unnamed : {true, false}) {
        for (const auto& named : key.Values()) {
            if (named.name.empty() != unnamed) continue;
            out += FormatValueLine(named.name, named.value);
            out += kLineEnd;
        }
    }
}

void FormatKey(const RegistryKey& key, std::string& path, std::string& out) {
    const std::size_t pathLength = path.size();
    path += '\\';
    path += key.Name();
    out += kLineEnd;
    out += '[';
    out += path;
    out += ']';
    out += kLineEnd;
    FormatValues(key, out);
    for (const auto& [folded, child] : key.Children()) FormatKey(*child, path, out);
    path.resize(pathLength);
}

}  // namespace

std::string QuoteRegString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

std::string FormatValueLine(std::string_view name, const RegistryValue& value) {
    std::string lead = name.empty() ? std::string("@") : QuoteRegString(name);
    lead += '=';
    if (FitsQuotedForm(value)) {
        return lead + QuoteRegString(std::string_view(value.data).substr(0, value.data.size() - 1));
    }
    if (value.type == REG_DWORD && value.data.size() == 4) {
        lead += "dword:";
        for (int i = 3; i >= 0; --i) {
            AppendHexByte(lead, static_cast<unsigned char>(value.data[static_cast<std::size_t>(i)]));
        }
        return lead;
    }
    return FormatHexData(std::move(lead), value);
}

std::string FormatRegText(const RegistryKey& root) {
    std::string out(kHeader);
    out += kLineEnd;
    if (!root.Values().empty()) {
        out += kLineEnd;
        out += '[';
        out += root.Name();
        out += ']';
        out += kLineEnd;
        FormatValues(root, out);
    }
    std::string path = root.Name();
    for (const auto& [folded, child] : root.Children()) FormatKey(*child, path, out);
    out += kLineEnd;
    return out;
}

ParsedStore ParseRegText(std::string_view text, std::string_view rootName) {
    ParsedStore store{std::string(rootName)};
    auto markDamaged = [&store](std::size_t lineNumber) {
        if (!store.damaged) {
            store.damaged = true;
            store.firstDamagedLine = lineNumber;
        }
    };
    if (text.substr(0, text::kUtf8ByteOrderMark.size()) == text::kUtf8ByteOrderMark) text.remove_prefix(text::kUtf8ByteOrderMark.size());

    LineReader lines(text);
    std::string_view line;
    bool header = true;
    RegistryKey* current = nullptr;
    while (lines.Next(line)) {
        const std::size_t lineNumber = lines.Number();
        if (header) {
            header = false;
            if (text::TrimTrailingBlanks(line) == kHeader) continue;
            markDamaged(lineNumber);  // and read the line as content
        }
        line = text::TrimLeadingBlanks(line);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            current = nullptr;
            const auto key = ParseKeyLine(line, rootName);
            if (!key) {
                markDamaged(lineNumber);
            } else if (key->remove) {
                KeyPath parentPath(key->path.begin(), key->path.end() - 1);
                if (RegistryKey* parent = store.root.Find(parentPath)) {
                    parent->RemoveChild(key->path.back());
                }
            } else {
                bool created = false;
                current = &store.root.CreatePath(key->path, created);
            }
        } else if (line.front() == '"' || line.front() == '@') {
            auto value = ParseValueLine(line, lines);
            if (!value || current == nullptr) {
                markDamaged(lineNumber);
            } else if (value->remove) {
                current->RemoveValue(value->name);
            } else {
                current->SetValue(value->name, std::move(value->value));
            }
        } else {
            markDamaged(lineNumber);
        }
    }
    if (header) markDamaged(1);  // an empty file has no header either
    return store;
}

}  // namespace windrake::registry
