#pragma once
// The text of one INI file as the profile functions see it, and the edits
// they make to it. Pure functions on the whole content: every line that an
// edit does not touch comes out byte for byte as it went in, line ends
// included.
//
// A line whose first non-blank character is "[" and which has a "]" later is
// a section header; the name lies between the "[" and the last "]". Any other
// line with an "=" is a key line: the name before the first "=", the text
// after it. Names and texts are taken without the blanks (space, TAB) around
// them, and names match without regard to ANSI case. Of two sections or keys
// with the same name the first one counts. Every other line means nothing and
// is kept as it is.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace windrake::ini {

// A stored text as the reader hands it out: blanks around it dropped, then
// one matching pair of surrounding double or single quotes removed.
std::string_view StoredText(std::string_view rawValue);

std::optional<std::string> FindText(std::string_view content, std::string_view section,
                                    std::string_view key);
std::vector<std::string> SectionNames(std::string_view content);
// Keys of the section, or nothing when the file has no such section.
std::optional<std::vector<std::string>> KeyNames(std::string_view content,
                                                 std::string_view section);

// Whether a key line and a section header made of these names and this text
// would read back as the same names and text. Line breaks, an "=" in a key or
// a key that would turn its line into a header cannot be written.
bool CanWrite(std::string_view section, std::string_view key, std::string_view text);

// The content with the key's text replaced (the key keeps its line), or the
// key added at the end of its section, or the section added at the end of the
// file. The caller has checked CanWrite; names and text are used trimmed.
std::string WithText(std::string_view content, std::string_view section, std::string_view key,
                     std::string_view text);
std::string WithoutKey(std::string_view content, std::string_view section, std::string_view key);
std::string WithoutSection(std::string_view content, std::string_view section);

}  // namespace windrake::ini
