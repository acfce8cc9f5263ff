#include "platform/linux/profile/profile_text.h"

#include <cstddef>
#include <set>

#include "calc/text_characters.h"
#include "platform/standin/ansi_case.h"

namespace windrake::ini {

namespace {

using text::TrimBlanks;

constexpr std::size_t npos = std::string_view::npos;

// A byte-order mark is no part of the first line; it stays where it is.
std::size_t BodyStart(std::string_view content) {
    return content.starts_with(text::kUtf8ByteOrderMark) ? text::kUtf8ByteOrderMark.size() : 0;
}

struct Line {
    std::size_t start;  // first character
    std::size_t stop;   // past the content, before the line end
    std::size_t end;    // past the line end
};

std::vector<Line> SplitLines(std::string_view content) {
    std::vector<Line> lines;
    std::size_t pos = BodyStart(content);
    while (pos < content.size()) {
        const std::size_t newline = content.find('\n', pos);
        const std::size_t end = newline == npos ? content.size() : newline + 1;
        std::size_t stop = newline == npos ? content.size() : newline;
        if (stop > pos && content[stop - 1] == '\r') --stop;
        lines.push_back({pos, stop, end});
        pos = end;
    }
    return lines;
}

enum class LineKind { kSection, kKey, kOther };

struct LineMeaning {
    LineKind kind = LineKind::kOther;
    std::string_view name;
    std::string_view rawText;  // key lines: everything after the first "="
};

LineMeaning Classify(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
        const std::size_t close = trimmed.rfind(']');
        if (close != npos) {
            return {LineKind::kSection, TrimBlanks(trimmed.substr(1, close - 1)), {}};
        }
    }
    const std::size_t equals = line.find('=');
    if (equals != npos) {
        return {LineKind::kKey, TrimBlanks(line.substr(0, equals)), line.substr(equals + 1)};
    }
    return {};
}

// Where a section and one of its keys stand in the file.
struct Place {
    std::vector<Line> lines;
    std::optional<std::size_t> header;
    std::size_t sectionEnd = 0;  // first line after the section
    std::optional<std::size_t> keyLine;
    std::size_t lastKeyOrHeader = 0;
};

std::string_view LineText(std::string_view content, const Line& line) {
    return content.substr(line.start, line.stop - line.start);
}

Place Locate(std::string_view content, std::string_view section,
             std::optional<std::string_view> key) {
    Place place;
    place.lines = SplitLines(content);
    place.sectionEnd = place.lines.size();
    for (std::size_t i = 0; i < place.lines.size(); ++i) {
        const LineMeaning meaning = Classify(LineText(content, place.lines[i]));
        if (!place.header) {
            if (meaning.kind == LineKind::kSection &&
                EqualIgnoringAnsiCase(meaning.name, section)) {
                place.header = i;
                place.lastKeyOrHeader = i;
            }
            continue;
        }
        if (meaning.kind == LineKind::kSection) {
            place.sectionEnd = i;
            break;
        }
        if (meaning.kind == LineKind::kKey) {
            place.lastKeyOrHeader = i;
            if (!place.keyLine && key && EqualIgnoringAnsiCase(meaning.name, *key)) {
                place.keyLine = i;
            }
        }
    }
    return place;
}

std::string LowerAnsiCopy(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = LowerAnsi(c);
    return lowered;
}

// New lines take the style of the file's first line end.
std::string_view LineEnd(std::string_view content) {
    const std::size_t newline = content.find('\n');
    if (newline != npos && newline > 0 && content[newline - 1] == '\r') return "\r\n";
    return "\n";
}

// What must come before a line added after the one that ends at `end`:
// nothing when that line has its line end; the LF that a lone CR at the end
// of the file was waiting for, so that the CR stays a line end and never
// becomes part of the text before it; otherwise the file's own line end.
std::string_view LineBreakAt(std::string_view content, std::size_t end) {
    if (end == BodyStart(content) || content[end - 1] == '\n') return {};
    if (content[end - 1] == '\r') return "\n";
    return LineEnd(content);
}

std::string KeyLine(std::string_view key, std::string_view text) {
    std::string line(TrimBlanks(key));
    line += '=';
    line += TrimBlanks(text);
    return line;
}

std::string HeaderLine(std::string_view section) {
    std::string line = "[";
    line += TrimBlanks(section);
    line += ']';
    return line;
}

}  // namespace

std::string_view StoredText(std::string_view rawValue) {
    std::string_view text = TrimBlanks(rawValue);
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front()) {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

std::optional<std::string> FindText(std::string_view content, std::string_view section,
                                    std::string_view key) {
    const Place place = Locate(content, TrimBlanks(section), TrimBlanks(key));
    if (!place.keyLine) return std::nullopt;
    const LineMeaning meaning = Classify(LineText(content, place.lines[*place.keyLine]));
    return std::string(StoredText(meaning.rawText));
}

std::vector<std::string> SectionNames(std::string_view content) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const Line& line : SplitLines(content)) {
        const LineMeaning meaning = Classify(LineText(content, line));
        if (meaning.kind == LineKind::kSection && seen.insert(LowerAnsiCopy(meaning.name)).second) {
            names.emplace_back(meaning.name);
        }
    }
    return names;
}

std::optional<std::vector<std::string>> KeyNames(std::string_view content,
                                                 std::string_view section) {
    const Place place = Locate(content, TrimBlanks(section), std::nullopt);
    if (!place.header) return std::nullopt;
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (std::size_t i = *place.header + 1; i < place.sectionEnd; ++i) {
        const LineMeaning meaning = Classify(LineText(content, place.lines[i]));
        if (meaning.kind == LineKind::kKey && seen.insert(LowerAnsiCopy(meaning.name)).second) {
            names.emplace_back(meaning.name);
        }
    }
    return names;
}

bool CanWrite(std::string_view section, std::string_view key, std::string_view text) {
    for (const std::string_view part : {section, key, text}) {
        if (part.find_first_of("\r\n") != npos) return false;
    }
    const std::string headerLine = HeaderLine(section);
    const LineMeaning header = Classify(headerLine);
    if (header.kind != LineKind::kSection || header.name != TrimBlanks(section)) return false;
    const std::string line = KeyLine(key, text);
    const LineMeaning written = Classify(line);
    return written.kind == LineKind::kKey && written.name == TrimBlanks(key) &&
           TrimBlanks(written.rawText) == TrimBlanks(text);
}

std::string WithText(std::string_view content, std::string_view section, std::string_view key,
                     std::string_view text) {
    const Place place = Locate(content, TrimBlanks(section), TrimBlanks(key));
    const std::string_view lineEnd = LineEnd(content);
    std::string out;
    out.reserve(content.size() + section.size() + key.size() + text.size() + 8);
    if (place.keyLine) {
        // The key keeps its line, its spelling and everything up to the "=".
        const Line& line = place.lines[*place.keyLine];
        const std::size_t equals = content.find('=', line.start);
        out.append(content.substr(0, equals + 1));
        out.append(TrimBlanks(text));
        out.append(content.substr(line.stop));
        return out;
    }
    if (place.header) {
        const Line& after = place.lines[place.lastKeyOrHeader];
        out.append(content.substr(0, after.end));
        out.append(LineBreakAt(content, after.end));
        out.append(KeyLine(key, text));
        out.append(lineEnd);
        out.append(content.substr(after.end));
        return out;
    }
    out.append(content);
    out.append(LineBreakAt(content, content.size()));
    out.append(HeaderLine(section));
    out.append(lineEnd);
    out.append(KeyLine(key, text));
    out.append(lineEnd);
    return out;
}

std::string WithoutKey(std::string_view content, std::string_view section, std::string_view key) {
    const Place place = Locate(content, TrimBlanks(section), TrimBlanks(key));
    std::string out(content);
    if (place.keyLine) {
        const Line& line = place.lines[*place.keyLine];
        out.erase(line.start, line.end - line.start);
    }
    return out;
}

std::string WithoutSection(std::string_view content, std::string_view section) {
    const Place place = Locate(content, TrimBlanks(section), std::nullopt);
    std::string out(content);
    if (place.header) {
        const std::size_t start = place.lines[*place.header].start;
        const std::size_t end = place.sectionEnd < place.lines.size()
                                    ? place.lines[place.sectionEnd].start
                                    : content.size();
        out.erase(start, end - start);
    }
    return out;
}

}  // namespace windrake::ini
