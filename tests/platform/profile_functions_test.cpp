// The profile functions as the settings unit relies on them, against real
// files. Only the functions' own calls and std::filesystem are used, so the
// same tests run against the system's functions on Windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32_api.h"
#include "tests/support/profile_dir.h"
#include "tests/support/running_under_wine.h"

namespace {

using windrake::testing::ProfileDir;

struct ReadResult {
    std::string text;
    DWORD result;
};

ReadResult Read(const std::string& file, const char* section, const char* key,
                const char* defaultText = "<default>", DWORD size = 512) {
    std::vector<char> buffer(size + 1, '#');
    const DWORD result =
        GetPrivateProfileStringA(section, key, defaultText, buffer.data(), size, file.c_str());
    return {std::string(buffer.data()), result};
}

bool Write(const std::string& file, const char* section, const char* key, const char* text) {
    return WritePrivateProfileStringA(section, key, text, file.c_str()) != 0;
}

std::string WithLineEnd(std::string text, const std::string& lineEnd) {
    if (lineEnd == "\n") return text;
    std::string converted;
    for (const char c : text) {
        if (c == '\n') {
            converted += lineEnd;
        } else {
            converted += c;
        }
    }
    return converted;
}

std::string LineEndName(const testing::TestParamInfo<std::string>& param) {
    return param.param == "\n" ? "LF" : "CRLF";
}

const std::string kSample =
    "; settings of the sample\n"
    "[Main]\n"
    "Name=Windrake\n"
    "  Padded  =   spaced value   \n"
    "Empty=\n"
    "Blank=   \n"
    "Double=\"  quoted  \"\n"
    "Single= ' in ' \n"
    "Unmatched=\"abc'\n"
    "Lone=\"\n"
    "Equation=a=b=c\n"
    "Dup=first\n"
    "dup=second\n"
    "NoEquals line\n"
    "\n"
    "[Other]\n"
    "Name=other\n"
    "[main]\n"
    "Name=second section\n";

struct ReadCase {
    const char* section;
    const char* key;
    const char* defaultText;
    const char* expected;
};

const ReadCase kReadCases[] = {
    {"Main", "Name", "<default>", "Windrake"},
    {"MAIN", "nAmE", "<default>", "Windrake"},
    {"Main", "Padded", "<default>", "spaced value"},
    {"Main", "Empty", "<default>", ""},
    {"Main", "Blank", "<default>", ""},
    {"Main", "Double", "<default>", "  quoted  "},
    {"Main", "Single", "<default>", " in "},
    {"Main", "Unmatched", "<default>", "\"abc'"},
    {"Main", "Lone", "<default>", "\""},
    {"Main", "Equation", "<default>", "a=b=c"},
    {"Main", "Dup", "<default>", "first"},
    {"Other", "Name", "<default>", "other"},
    {"Main", "Missing", "<default>", "<default>"},
    {"Nowhere", "Name", "<default>", "<default>"},
    {"Main", "NoEquals line", "<default>", "<default>"},
    {"Main", "Missing", "fallback  ", "fallback"},
    {"Main", "Missing", "", ""},
    {"Main", "Missing", nullptr, ""},
};

class ProfileReadTest : public testing::TestWithParam<std::string> {
protected:
    ProfileDir dir;
};

TEST_P(ProfileReadTest, FindsTextsAsWindowsDoes) {
    dir.Put("sample.ini", WithLineEnd(kSample, GetParam()));
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        const ReadResult got = Read(dir.File("sample.ini"), c.section, c.key, c.defaultText);
        EXPECT_EQ(got.text, c.expected);
        EXPECT_EQ(got.result, std::string(c.expected).size());
    }
}

INSTANTIATE_TEST_SUITE_P(LineEnds, ProfileReadTest, testing::Values("\n", "\r\n"),
                         LineEndName);

TEST(ProfileRead, CopiesAtMostSizeMinusOneCharacters) {
    ProfileDir dir;
    dir.Put("a.ini", "[s]\nk=Windrake\n");
    struct Case {
        const char* key;
        DWORD size;
        const char* expected;
    };
    const Case cases[] = {
        {"k", 1, ""},        {"k", 4, "Win"},      {"k", 8, "Windrak"},
        {"k", 9, "Windrake"}, {"k", 100, "Windrake"}, {"missing", 4, "<de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " size " + std::to_string(c.size));
        const ReadResult got = Read(dir.File("a.ini"), "s", c.key, "<default>", c.size);
        EXPECT_EQ(got.text, c.expected);
        EXPECT_EQ(got.result, std::string(c.expected).size());
    }
}

TEST(ProfileRead, MissingFileGivesDefaultAndCreatesNothing) {
    ProfileDir dir;
    const std::string file = (dir.Path() / "sub" / "never.ini").string();
    EXPECT_EQ(Read(file, "s", "k").text, "<default>");
    EXPECT_EQ(Read(dir.File("never.ini"), "s", "k").text, "<default>");
    EXPECT_TRUE(dir.Entries().empty());
}

TEST(ProfileRead, ListsSectionsAndKeysWhenNameIsNull) {
    ProfileDir dir;
    // Comments, blank lines and lines without "=" name no key.
    dir.Put("a.ini", "[One]\n; the first\n\nx=1\nno key here\ny=2\n[Two]\nz=3\n");
    const std::string file = dir.File("a.ini");
    std::vector<char> buffer(64, '#');

    DWORD result = GetPrivateProfileStringA(nullptr, "x", "", buffer.data(), 64, file.c_str());
    EXPECT_EQ(std::string(buffer.data(), result), std::string("One\0Two\0", 8));
    EXPECT_EQ(buffer[result], '\0');

    result = GetPrivateProfileStringA("one", nullptr, "", buffer.data(), 64, file.c_str());
    EXPECT_EQ(std::string(buffer.data(), result), std::string("x\0y\0", 4));
    EXPECT_EQ(buffer[result], '\0');

    // A list that does not fit is cut and closed with two zeros.
    result = GetPrivateProfileStringA(nullptr, nullptr, "", buffer.data(), 6, file.c_str());
    EXPECT_EQ(result, 4u);
    // Wine leaves the buffer's last byte as it was.
    const std::size_t closed = windrake::testing::RunningUnderWine() ? 5 : 6;
    EXPECT_EQ(std::string(buffer.data(), closed), std::string("One\0\0\0", closed));
}

struct WriteCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* text;
    const char* after;
};

const WriteCase kWriteCases[] = {
    {"existing key keeps its line", "[a]\nx=1\ny=2\n", "a", "x", "9", "[a]\nx=9\ny=2\n"},
    {"names match without case", "[Sec]\nKey=1\n", "sec", "KEY", "2", "[Sec]\nKey=2\n"},
    {"new key at end of its section", "[a]\nx=1\n[b]\nz=3\n", "a", "y", "2",
     "[a]\nx=1\ny=2\n[b]\nz=3\n"},
    {"new section at end of file", "[a]\nx=1\n", "b", "k", "v", "[a]\nx=1\n[b]\nk=v\n"},
    {"blanks around the text dropped", "[a]\nx=1\n", "a", "x", "  v w  ", "[a]\nx=v w\n"},
    {"text may hold =", "[a]\nx=1\n", "a", "x", "p=q", "[a]\nx=p=q\n"},
    {"empty text", "[a]\nx=1\n", "a", "x", "", "[a]\nx=\n"},
    {"first of two keys", "[a]\nx=1\nx=2\n", "a", "x", "9", "[a]\nx=9\nx=2\n"},
    {"first of two sections", "[a]\nx=1\n[b]\n[a]\nx=2\n", "a", "x", "9",
     "[a]\nx=9\n[b]\n[a]\nx=2\n"},
    {"other lines stay", "; top\n[a]\n\nfree text\nx=1\n; end\n[b]\ny=2\n", "a", "x", "9",
     "; top\n[a]\n\nfree text\nx=9\n; end\n[b]\ny=2\n"},
    {"no final line end, replaced", "[a]\nx=1", "a", "x", "9", "[a]\nx=9"},
    {"no final line end, key added", "[a]\nx=1", "a", "y", "2", "[a]\nx=1\ny=2\n"},
    {"no final line end, section added", "[a]\nx=1", "b", "y", "2", "[a]\nx=1\n[b]\ny=2\n"},
    {"deleting a key", "[a]\nx=1\ny=2\n", "a", "x", nullptr, "[a]\ny=2\n"},
    {"deleting a section", "[a]\nx=1\n[b]\ny=2\n", "a", nullptr, nullptr, "[b]\ny=2\n"},
};

class ProfileWriteTest : public testing::TestWithParam<std::string> {
protected:
    ProfileDir dir;
};

TEST_P(ProfileWriteTest, ChangesOnlyTheLineItWrites) {
    for (const WriteCase& c : kWriteCases) {
        SCOPED_TRACE(c.name);
        dir.Put("a.ini", WithLineEnd(c.before, GetParam()));
        EXPECT_TRUE(Write(dir.File("a.ini"), c.section, c.key, c.text));
        if (windrake::testing::RunningUnderWine()) {
            // Wine rewrites the whole file in its own form (CR LF line ends,
            // no blank lines, a final line end, trailing blanks of the text
            // kept), so only what reads back is compared there.
            const bool removed = c.key == nullptr || c.text == nullptr;
            std::string text = removed ? "<default>" : c.text;
            text.erase(0, text.find_first_not_of(' '));
            text.erase(text.find_last_not_of(' ') + 1);
            EXPECT_EQ(Read(dir.File("a.ini"), c.section, removed ? "x" : c.key).text, text);
        } else {
            EXPECT_EQ(dir.Bytes("a.ini"), WithLineEnd(c.after, GetParam()));
        }
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.ini"}) << "nothing left beside it";
    }
}

INSTANTIATE_TEST_SUITE_P(LineEnds, ProfileWriteTest, testing::Values("\n", "\r\n"),
                         LineEndName);

TEST(ProfileWrite, CreatesTheFileAndReadsBack) {
    ProfileDir dir;
    const std::string file = dir.File("new.ini");
    ASSERT_TRUE(Write(file, "Params", "Language", "1"));
    ASSERT_TRUE(Write(file, "Params", "Diameter", " 4.00000000000000E-0001"));
    ASSERT_TRUE(Write(file, "Other", "Language", "2"));
    EXPECT_EQ(Read(file, "Params", "Language").text, "1");
    EXPECT_EQ(Read(file, "Params", "Diameter").text, "4.00000000000000E-0001");
    EXPECT_EQ(Read(file, "Other", "Language").text, "2");
    EXPECT_EQ(windrake::testing::Lines(dir.Bytes("new.ini")),
              (std::vector<std::string>{"[Params]", "Language=1",
                                        "Diameter=4.00000000000000E-0001", "[Other]",
                                        "Language=2"}));
}

TEST(ProfileWrite, FailsWhenTheDirectoryIsMissing) {
    ProfileDir dir;
    const std::string file = (dir.Path() / "absent" / "a.ini").string();
    EXPECT_FALSE(Write(file, "s", "k", "v"));
    EXPECT_TRUE(dir.Entries().empty());
}

TEST(ProfileWrite, DeletingFromAMissingFileCreatesNothing) {
    ProfileDir dir;
    Write(dir.File("a.ini"), "s", "k", nullptr);
    Write(dir.File("a.ini"), "s", nullptr, nullptr);
    EXPECT_FALSE(dir.Exists("a.ini"));
}

// Files no program of ours would write: the reader must not fall over, and a
// later write changes its one line and keeps every other byte.
struct DamagedCase {
    const char* name;
    std::string before;
};

std::vector<DamagedCase> DamagedCases() {
    const std::string binary("\0\x01\xFF\xFE[\x80]=\0\x7F\r\r\n\xEF\xBB\xBF=\n", 19);
    return {
        {"binary bytes", binary + "\n[s]\nk=1\n" + binary},
        {"a 1 MB line", std::string(1 << 20, 'x') + "\n[s]\nk=1\nz=" + std::string(1 << 20, '=')},
        {"missing ]", "[broken\nq=0\n[s]\nk=1\n[also broken\n"},
        {"no final line end", "[t]\nu=2\n[s]\nk=1"},
        {"byte-order mark", "\xEF\xBB\xBF[s]\nk=1\n"},
    };
}

TEST(ProfileDamagedFile, ReadsAndRewritesWithoutLosingBytes) {
    ProfileDir dir;
    for (const DamagedCase& c : DamagedCases()) {
        SCOPED_TRACE(c.name);
        dir.Put("d.ini", c.before);
        EXPECT_EQ(Read(dir.File("d.ini"), "s", "k").text, "1");
        EXPECT_EQ(Read(dir.File("d.ini"), "s", "absent").text, "<default>");
        ASSERT_TRUE(Write(dir.File("d.ini"), "s", "k", "2"));
        if (windrake::testing::RunningUnderWine()) {
            // Wine rewrites the file in its own form and drops what it cannot
            // read, so only the written value is compared there.
            EXPECT_EQ(Read(dir.File("d.ini"), "s", "k").text, "2");
            continue;
        }
        std::string expected = c.before;
        expected.replace(expected.find("\nk=1") + 3, 1, "2");
        EXPECT_EQ(dir.Bytes("d.ini"), expected);
    }
}

TEST(ProfileDamagedFile, HugeTextIsCutToTheBuffer) {
    ProfileDir dir;
    dir.Put("d.ini", "[s]\nbig=" + std::string(1 << 20, 'v') + "\n");
    const ReadResult got = Read(dir.File("d.ini"), "s", "big", "", 300);
    EXPECT_EQ(got.text, std::string(299, 'v'));
    EXPECT_EQ(got.result, 299u);
}

}  // namespace
