// The code page's conversions on arbitrary bytes: every text a user stores
// in the browser or types into the Qt window passes through them. Reading
// UTF-8 is checked against a second reading written from the table of
// well-formed byte sequences (the allowed range of each byte after the
// lead) rather than from decoded values: each well-formed sequence gives its
// character's byte, each byte of anything else one "?". Writing UTF-8 gives
// only well-formed sequences, and reading them back gives the bytes again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/windows_1252.h"
#include "fuzz_support.h"

namespace windrake::fuzz {
namespace {

struct Range {
    unsigned char low, high;
};

// The well-formed sequence starting at text[i]: its length, and its
// character; 0 when text[i] starts none.
std::size_t WellFormed(std::string_view text, std::size_t i, char32_t& character) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    if (lead <= 0x7F) {
        character = lead;
        return 1;
    }
    constexpr Range kTail{0x80, 0xBF};
    Range second = kTail;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) second = {0xA0, 0xBF};
        if (lead == 0xED) second = {0x80, 0x9F};
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) second = {0x90, 0xBF};
        if (lead == 0xF4) second = {0x80, 0x8F};
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const Range allowed = k == 1 ? second : kTail;
        if (byte(k) < allowed.low || byte(k) > allowed.high) return 0;
    }
    character = lead & (0xFFu >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) character = (character << 6) | (byte(k) & 0x3Fu);
    return length;
}

// The characters of a text as the second reading finds them; U+FFFFFFFF
// for each byte outside a well-formed sequence.
constexpr char32_t kMalformed = 0xFFFFFFFF;

std::vector<char32_t> Characters(std::string_view text) {
    std::vector<char32_t> characters;
    for (std::size_t i = 0; i < text.size();) {
        char32_t character = 0;
        const std::size_t length = WellFormed(text, i, character);
        characters.push_back(length == 0 ? kMalformed : character);
        i += length == 0 ? 1 : length;
    }
    return characters;
}

void CheckReading(std::string_view utf8) {
    std::string expected;
    for (const char32_t character : Characters(utf8)) {
        expected += character == kMalformed ? '?' : Windows1252Byte(character);
    }
    if (Windows1252FromUtf8(utf8) != expected) Fail("Windows1252FromUtf8: as the second reading", Escaped(utf8));
}

void CheckWriting(std::string_view bytes) {
    const std::string utf8 = Utf8FromWindows1252(bytes);
    const std::vector<char32_t> characters = Characters(utf8);
    if (characters.size() != bytes.size()) Fail("Utf8FromWindows1252: one character a byte", Escaped(bytes));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (characters[i] != Windows1252Character(static_cast<unsigned char>(bytes[i]))) {
            Fail("Utf8FromWindows1252: each byte's character, well-formed", Escaped(bytes));
        }
    }
    if (Windows1252FromUtf8(utf8) != bytes) Fail("Utf8FromWindows1252: reads back", Escaped(bytes));
}

}  // namespace
}  // namespace windrake::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    windrake::fuzz::CheckReading(text);
    windrake::fuzz::CheckWriting(text);
    return 0;
}
