// The store's REGEDIT4 text form: what is written, what is read back, and how
// unreadable parts of a damaged text are left out without losing the rest.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/standin/registry/reg_file_format.h"

namespace windrake::registry {
namespace {

constexpr const char* kRoot = "HKEY_CURRENT_USER";

RegistryValue Text(const std::string& text) { return MakeValue(REG_SZ, text); }

RegistryValue Dword(DWORD n) {
    std::string bytes(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    return RegistryValue{REG_DWORD, bytes};
}

// The value at a path, or none.
std::optional<RegistryValue> ValueAt(const RegistryKey& root, const KeyPath& path,
                                     const std::string& name) {
    const RegistryKey* key = root.Find(path);
    const RegistryValue* value = key == nullptr ? nullptr : key->FindValue(name);
    if (value == nullptr) return std::nullopt;
    return *value;
}

TEST(RegValueLine, EachValueTakesTheFormThatHoldsItExactly) {
    struct Case {
        const char* what;
        std::string name;
        RegistryValue value;
        std::string line;
    };
    const Case cases[] = {
        {"plain text", "Diameter", Text(" 4.00000000000000E-0001"),
         "\"Diameter\"=\" 4.00000000000000E-0001\""},
        {"unnamed value", "", Text("legacy"), "@=\"legacy\""},
        {"escapes in name and text", "a\"b\\c", Text("C:\\dir\\\"x\""),
         "\"a\\\"b\\\\c\"=\"C:\\\\dir\\\\\\\"x\\\"\""},
        {"empty text", "Empty", Text(""), "\"Empty\"=\"\""},
        {"bytes above 127 stay plain", "Sprog", Text("Dansk \xE6\xF8\xE5"),
         "\"Sprog\"=\"Dansk \xE6\xF8\xE5\""},
        {"dword", "Language", Dword(42), "\"Language\"=dword:0000002a"},
        {"negative dword", "Capacity", Dword(0xFFFFFFFBu), "\"Capacity\"=dword:fffffffb"},
        {"line break", "Note", Text("a\nb"), "\"Note\"=hex(1):61,0a,62,00"},
        {"tab", "Tab", Text("a\tb"), "\"Tab\"=hex(1):61,09,62,00"},
        {"zero inside text", "Z", MakeValue(REG_SZ, std::string("a\0b", 3)),
         "\"Z\"=hex(1):61,00,62,00"},
        {"short dword", "Short", RegistryValue{REG_DWORD, std::string("\x01\x02", 2)},
         "\"Short\"=hex(4):01,02"},
        {"binary", "Bin", RegistryValue{REG_BINARY, std::string("\x00\xff", 2)},
         "\"Bin\"=hex:00,ff"},
        {"empty binary", "Nothing", RegistryValue{REG_BINARY, ""}, "\"Nothing\"=hex:"},
        {"other type", "Multi", RegistryValue{7, std::string("a\0\0", 3)},
         "\"Multi\"=hex(7):61,00,00"},
        {"large type number", "Odd", RegistryValue{0x1234abcdu, "x"}, "\"Odd\"=hex(1234abcd):78"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.line, FormatValueLine(c.name, c.value)) << c.what;
    }
}

TEST(RegValueLine, LongHexDataWrapsWithABackslashAndIndent) {
    const std::string line = FormatValueLine("Long", RegistryValue{REG_BINARY, std::string(100, 'A')});
    std::size_t start = 0;
    int lines = 0;
    std::string bytes;
    while (start < line.size()) {
        std::size_t end = line.find("\r\n", start);
        if (end == std::string::npos) end = line.size();
        const std::string part = line.substr(start, end - start);
        EXPECT_LE(part.size(), 80u) << part;
        if (lines > 0) {
            EXPECT_EQ("  ", part.substr(0, 2)) << part;
        }
        if (end != line.size()) {
            EXPECT_EQ(",\\", part.substr(part.size() - 2)) << part;
        }
        bytes += part;
        ++lines;
        start = end + 2;
    }
    EXPECT_GT(lines, 3);
    // Every byte is there once, in order.
    std::size_t count = 0;
    for (std::size_t p = bytes.find("41"); p != std::string::npos; p = bytes.find("41", p + 2)) {
        ++count;
    }
    EXPECT_EQ(100u, count);
}

TEST(RegText, WholeStoreIsRegeditTextWithSortedKeysValuesInTheirOrderAndCrLf) {
    RegistryKey root(kRoot);
    bool created = false;
    RegistryKey& parameters = root.CreatePath({"Software", "Orvel", "Windrake", "Parameters"}, created);
    parameters.SetValue("Language", Dword(1));
    parameters.SetValue("Diameter", Text("0.4"));
    parameters.SetValue("Capacity", Dword(100));
    root.CreatePath({"Software", "Alpha"}, created).SetValue("", Text("first"));

    EXPECT_EQ(
        "REGEDIT4\r\n"
        "\r\n[HKEY_CURRENT_USER\\Software]\r\n"
        "\r\n[HKEY_CURRENT_USER\\Software\\Alpha]\r\n"
        "@=\"first\"\r\n"
        "\r\n[HKEY_CURRENT_USER\\Software\\Orvel]\r\n"
        "\r\n[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake]\r\n"
        "\r\n[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake\\Parameters]\r\n"
        "\"Language\"=dword:00000001\r\n"
        "\"Diameter\"=\"0.4\"\r\n"
        "\"Capacity\"=dword:00000064\r\n"
        "\r\n",
        FormatRegText(root));
}

TEST(RegText, TheUnnamedValueComesFirstWhenItWasSetLast) {
    RegistryKey root(kRoot);
    bool created = false;
    RegistryKey& key = root.CreatePath({"Software", "Mixed"}, created);
    key.SetValue("Zeta", Text("z"));
    key.SetValue("Alpha", Text("a"));
    key.SetValue("", Text("unnamed"));
    key.SetValue("zeta", Text("again"));  // same value, other spelling: keeps its place

    EXPECT_EQ(
        "REGEDIT4\r\n"
        "\r\n[HKEY_CURRENT_USER\\Software]\r\n"
        "\r\n[HKEY_CURRENT_USER\\Software\\Mixed]\r\n"
        "@=\"unnamed\"\r\n"
        "\"Zeta\"=\"again\"\r\n"
        "\"Alpha\"=\"a\"\r\n"
        "\r\n",
        FormatRegText(root));
}

TEST(RegText, WhatIsWrittenReadsBackTheSame) {
    RegistryKey root(kRoot);
    bool created = false;
    root.SetValue("OnRoot", Text("root value"));
    RegistryKey& odd = root.CreatePath({"Odd [key] name", "..", "/tmp/x", "sp ace "}, created);
    odd.SetValue("", Text("unnamed"));
    odd.SetValue("\"quoted\" \\ name", Text("\\\\server\\share \"q\""));
    odd.SetValue("Lines", Text("one\r\ntwo\n"));
    odd.SetValue("Dword", Dword(0x80000000u));
    odd.SetValue("Short", RegistryValue{REG_DWORD, "\x07"});
    odd.SetValue("Binary", RegistryValue{REG_BINARY, std::string("\0\x01\xfe\xff", 4)});
    odd.SetValue("High", Text("\xC3\xA6\xC3\xB8\xC3\xA5"));
    odd.SetValue("Big", RegistryValue{REG_BINARY, std::string(300000, '\x5a')});
    odd.SetValue("BigText", Text(std::string(1 << 20, 'x')));
    root.CreatePath({"Empty", "Keys", "Stay"}, created);

    const ParsedStore parsed = ParseRegText(FormatRegText(root), kRoot);
    EXPECT_FALSE(parsed.damaged) << "first damaged line " << parsed.firstDamagedLine;
    EXPECT_TRUE(parsed.root == root);
}

TEST(RegText, HandEditedFormsAreRead) {
    const std::string text =
        "REGEDIT4\n"                                    // LF line ends
        "; a comment\n"
        "\n"
        "[hkey_current_user\\Software\\Orvel]\n"        // root name in any case
        "\"Capacity\"=DWORD:0000012C\n"                 // upper-case forms
        "\"Diameter\" = \"0.35\"\n"                     // blanks around '='
        "\"Note\"=hex(1):6c,69,6e,65\n"                 // text without terminator
        "\"Wrapped\"=hex:01,02,\\\n"
        "    03,04\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\orvel]\n"        // same key again, other case
        "\"Language\"=dword:00000001\n"
        "\"Capacity\"=dword:00000064\n"                 // a later line wins
        "[HKEY_CURRENT_USER\\Software\\Gone]\n"
        "\"x\"=\"y\"\n"
        "[-HKEY_CURRENT_USER\\Software\\Gone]\n"        // removal lines of the import form
        "[HKEY_CURRENT_USER\\Software\\Orvel]\n"
        "\"Note\"=-\n"
        "\"Last\"=\"no line end\"";

    const ParsedStore parsed = ParseRegText(text, kRoot);
    EXPECT_FALSE(parsed.damaged) << "first damaged line " << parsed.firstDamagedLine;
    const KeyPath orvel{"software", "ORVEL"};
    EXPECT_EQ(Dword(100), ValueAt(parsed.root, orvel, "capacity"));
    EXPECT_EQ(Dword(1), ValueAt(parsed.root, orvel, "Language"));
    EXPECT_EQ(Text("0.35"), ValueAt(parsed.root, orvel, "Diameter"));
    EXPECT_EQ((RegistryValue{REG_BINARY, "\x01\x02\x03\x04"}), ValueAt(parsed.root, orvel, "Wrapped"));
    EXPECT_EQ(Text("no line end"), ValueAt(parsed.root, orvel, "Last"));
    EXPECT_EQ(std::nullopt, ValueAt(parsed.root, orvel, "Note"));
    EXPECT_EQ(nullptr, parsed.root.Find({"Software", "Gone"}));

    const auto note = ValueAt(ParseRegText(
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\K]\r\n\"Note\"=hex(1):6c,69\r\n", kRoot).root, {"K"}, "Note");
    EXPECT_EQ(MakeValue(REG_SZ, std::string("li\0", 3)), note);
}

// Each damaged text holds a readable key with Good="kept" first; the damage
// must be reported, the good part kept, and nothing of the bad part read.
TEST(RegText, DamagedPartsAreLeftOutAndTheRestIsKept) {
    const std::string good = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Good]\r\n\"Good\"=\"kept\"\r\n";
    struct Case {
        const char* what;
        std::string text;
        std::size_t firstDamagedLine;
        KeyPath absentKey;  // must not exist afterwards; empty for none
    };
    const std::string junk = [] {
        std::string bytes;
        for (int i = 0; i < 4096; ++i) bytes.push_back(static_cast<char>((i * 7919 + 13) % 256));
        return bytes;
    }();
    const Case cases[] = {
        {"no header", "[HKEY_CURRENT_USER\\Good]\r\n\"Good\"=\"kept\"\r\n", 1, {}},
        {"binary junk", good + junk, 5, {}},
        {"text cut short", good + "\"Cut\"=\"0.4", 5, {}},
        {"hex cut after its backslash", good + "\"Cut\"=hex:01,02,\\\r\n", 5, {}},
        {"hex digit cut", good + "\"Cut\"=hex:01,0", 5, {}},
        {"dword cut", good + "\"Cut\"=dword:0000", 5, {}},
        {"unknown escape", good + "\"Bad\"=\"a\\qb\"\r\n", 5, {}},
        {"escape at line end", good + "\"Bad\"=\"ab\\\r\n", 5, {}},
        {"text after closing quote", good + "\"Bad\"=\"ab\"cd\r\n", 5, {}},
        {"bad hex type", good + "\"Bad\"=hex(zz):00\r\n", 5, {}},
        {"value of no known form", good + "\"Bad\"=qword:1\r\n", 5, {}},
        {"key line without bracket", good + "[HKEY_CURRENT_USER\\Half\r\n\"V\"=\"x\"\r\n", 5, {"Half"}},
        {"key of another root", good + "[HKEY_LOCAL_MACHINE\\Other]\r\n\"V\"=\"x\"\r\n", 5, {"Other"}},
        {"empty level in key path", good + "[HKEY_CURRENT_USER\\A\\\\B]\r\n", 5, {"A"}},
        {"key name too long", good + "[HKEY_CURRENT_USER\\" + std::string(256, 'k') + "]\r\n", 5,
         {std::string(256, 'k')}},
        {"key path too deep",
         good + "[HKEY_CURRENT_USER" + [] {
             std::string path;
             for (int i = 0; i < 600; ++i) path += "\\d";
             return path;
         }() + "]\r\n",
         5, {"d"}},
        {"value before any key", "REGEDIT4\r\n\"Loose\"=\"x\"\r\n[HKEY_CURRENT_USER\\Good]\r\n\"Good\"=\"kept\"\r\n",
         2, {}},
        {"zero byte in a name", good + std::string("\"N\0me\"=\"x\"\r\n", 12), 5, {}},
        {"megabyte line without end quote", good + "\"Huge\"=\"" + std::string(1 << 20, 'h') + "\r\n", 5,
         {}},
    };
    for (const auto& c : cases) {
        const ParsedStore parsed = ParseRegText(c.text, kRoot);
        EXPECT_TRUE(parsed.damaged) << c.what;
        EXPECT_EQ(c.firstDamagedLine, parsed.firstDamagedLine) << c.what;
        EXPECT_EQ(Text("kept"), ValueAt(parsed.root, {"Good"}, "Good")) << c.what;
        const RegistryKey* goodKey = parsed.root.FindChild("Good");
        ASSERT_NE(nullptr, goodKey) << c.what;
        EXPECT_EQ(1u, goodKey->Values().size()) << c.what;
        if (!c.absentKey.empty()) {
            EXPECT_EQ(nullptr, parsed.root.Find(c.absentKey)) << c.what;
        }
    }
}

TEST(RegText, ValuesAfterAnUnreadableKeyLineDoNotLandInTheKeyBefore) {
    const ParsedStore parsed = ParseRegText(
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"One\"=\"1\"\r\n[HKEY_CURRENT_USER\\B\r\n"
        "\"Two\"=\"2\"\r\n",
        kRoot);
    EXPECT_TRUE(parsed.damaged);
    EXPECT_EQ(4u, parsed.firstDamagedLine);
    EXPECT_EQ(Text("1"), ValueAt(parsed.root, {"A"}, "One"));
    EXPECT_EQ(std::nullopt, ValueAt(parsed.root, {"A"}, "Two"));
}

// A continuation announced by a trailing backslash never swallows a key
// line: the values below it stay in their own key, and only the cut hex value
// is lost.
TEST(RegText, AKeyLineEndsAnyContinuation) {
    const ParsedStore parsed = ParseRegText(
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"Cut\"=hex:01,02,\\\r\n"
        "  [HKEY_CURRENT_USER\\B]\r\n\"Two\"=\"2\"\r\n",
        kRoot);
    EXPECT_TRUE(parsed.damaged);
    EXPECT_EQ(3u, parsed.firstDamagedLine);
    EXPECT_EQ(std::nullopt, ValueAt(parsed.root, {"A"}, "Cut"));
    EXPECT_EQ(std::nullopt, ValueAt(parsed.root, {"A"}, "Two"));
    EXPECT_EQ(Text("2"), ValueAt(parsed.root, {"B"}, "Two"));
}

TEST(RegText, EmptyTextIsDamagedButAnEmptyStoreIsNot) {
    EXPECT_TRUE(ParseRegText("", kRoot).damaged);
    EXPECT_FALSE(ParseRegText(FormatRegText(RegistryKey(kRoot)), kRoot).damaged);
    EXPECT_FALSE(ParseRegText("\xEF\xBB\xBFREGEDIT4\r\n", kRoot).damaged);
}

}  // namespace
}  // namespace windrake::registry
