// The INI text edits on arbitrary content (damaged files, odd line ends,
// duplicate names): writing one key changes no other key's value, and the
// written key reads back as its trimmed text; removing one key changes no
// other key's value either.
//
// Input: the section name, a line feed, the key name, a line feed, the
// text, a line feed, then the file's content.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/text_characters.h"
#include "fuzz_support.h"
#include "platform/linux/profile/profile_text.h"
#include "platform/standin/ansi_case.h"

namespace windrake::fuzz {
namespace {

struct Entry {
    std::string section;
    std::string key;
    std::string text;
};

// Every (section, key) the reader lists, with the text it reads.
std::vector<Entry> ReadAll(std::string_view content) {
    std::vector<Entry> entries;
    for (const std::string& section : ini::SectionNames(content)) {
        const auto keys = ini::KeyNames(content, section);
        Require(keys.has_value(), "a listed section has keys to list",
                Escaped(section) + " in " + Escaped(content.substr(0, 200)));
        for (const std::string& key : *keys) {
            const std::optional<std::string> text = ini::FindText(content, section, key);
            Require(text.has_value(), "a listed key is found",
                    Escaped(section) + "/" + Escaped(key) + " in " +
                        Escaped(content.substr(0, 200)));
            entries.push_back({section, key, *text});
        }
    }
    return entries;
}

void CheckOthersKept(const std::vector<Entry>& before, std::string_view after,
                     std::string_view section, std::string_view key, std::string_view edit,
                     std::string_view content) {
    for (const Entry& entry : before) {
        if (EqualIgnoringAnsiCase(entry.section, text::TrimBlanks(section)) &&
            EqualIgnoringAnsiCase(entry.key, text::TrimBlanks(key))) {
            continue;
        }
        const std::optional<std::string> now = ini::FindText(after, entry.section, entry.key);
        Require(now == entry.text, std::string(edit) + " changes no other key's value",
                Escaped(entry.section) + "/" + Escaped(entry.key) + " read " +
                    Escaped(entry.text) + ", now " + (now ? Escaped(*now) : "nothing") +
                    "\n  content: " + Escaped(content.substr(0, 200)) +
                    "\n  after:   " + Escaped(after.substr(0, 200)));
    }
}

void CheckEdits(std::string_view section, std::string_view key, std::string_view text,
                std::string_view content) {
    const std::vector<Entry> before = ReadAll(content);

    if (ini::CanWrite(section, key, text)) {
        const std::string after = ini::WithText(content, section, key, text);
        CheckOthersKept(before, after, section, key, "writing a key", content);
        const std::optional<std::string> written =
            ini::FindText(after, text::TrimBlanks(section), text::TrimBlanks(key));
        Require(written == ini::StoredText(text), "the written key reads back as its text",
                Escaped(section) + "/" + Escaped(key) + "=" + Escaped(text) + " read " +
                    (written ? Escaped(*written) : "nothing") +
                    "\n  after: " + Escaped(std::string_view(after).substr(0, 200)));
    }

    const std::string without = ini::WithoutKey(content, section, key);
    CheckOthersKept(before, without, section, key, "removing a key", content);
}

std::string_view NextLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return line;
}

}  // namespace
}  // namespace windrake::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view section = windrake::fuzz::NextLine(rest);
    const std::string_view key = windrake::fuzz::NextLine(rest);
    const std::string_view text = windrake::fuzz::NextLine(rest);
    windrake::fuzz::CheckEdits(section, key, text, rest);
    return 0;
}
