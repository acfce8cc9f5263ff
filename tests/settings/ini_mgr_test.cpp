// The settings unit over INI storage: declarations read at once, the default
// copy, the flags, the text forms and the write at shutdown, against real
// files in a test directory.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win32_api.h"
#include "settings/IniMgr.h"
#include "settings/setting_errors.h"
#include "settings/setting_text.h"
#include "settings/setting_transfer.h"
#include "tests/support/profile_dir.h"

namespace {

namespace IniMgr = windrake::IniMgr;
using windrake::testing::ProfileDir;

constexpr const char* kAbsent = nullptr;

// Eight bytes of variable; what lies beyond a kind's width must stay 0xAA.
using Bytes = std::array<unsigned char, 8>;

template <typename T>
Bytes BytesOf(T value) {
    Bytes bytes;
    bytes.fill(0xAA);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

Bytes DefaultBytes(std::size_t width) {
    Bytes bytes;
    bytes.fill(0xAA);
    std::fill_n(bytes.begin(), width, 0x5A);
    return bytes;
}

class IniMgrTest : public testing::Test {
protected:
    void SetUp() override {
        IniMgr::Start();
        IniMgr::SetApplicationName(ini.c_str());
    }
    void TearDown() override { IniMgr::Start(); }

    // The stored text, or "<absent>".
    std::string Stored(const char* section, const char* key) const {
        std::vector<char> buffer(70000);
        GetPrivateProfileStringA(section, key, "<absent>", buffer.data(),
                                 static_cast<DWORD>(buffer.size()), ini.c_str());
        return buffer.data();
    }
    void Store(const char* section, const char* key, const char* text) const {
        if (text == nullptr) return;
        ASSERT_TRUE(WritePrivateProfileStringA(section, key, text, ini.c_str()));
    }

    ProfileDir dir;
    const std::string ini = dir.File("app.ini");
};

struct NumberReadCase {
    const char* name;
    std::uint16_t kindFlags;
    const char* stored;
    Bytes expected;
};

const std::vector<NumberReadCase> kNumberReads = {
    {"uint8 keeps the low byte of 300", IniMgr::ikUInt8, "300", BytesOf<std::uint8_t>(44)},
    {"int8 reads 200 as -56", IniMgr::ikInt8, "200", BytesOf<std::int8_t>(-56)},
    {"uint16 keeps the low 16 bits", IniMgr::ikUInt16, "70000", BytesOf<std::uint16_t>(4464)},
    {"int32", IniMgr::ikInt32, "-5", BytesOf<std::int32_t>(-5)},
    {"int", IniMgr::ikInt, " 123", BytesOf<std::int32_t>(123)},
    {"int8 hex FF is -1", IniMgr::ikInt8 | IniMgr::ifHex, "FF", BytesOf<std::int8_t>(-1)},
    {"int hex", IniMgr::ikInt | IniMgr::ifHex, "7FFFFFFF",
     BytesOf<std::int32_t>(INT32_MAX)},
    {"uint16 hex", IniMgr::ikUInt16 | IniMgr::ifHex, "0abc", BytesOf<std::uint16_t>(0xABC)},
    {"hex text read without the flag fails", IniMgr::ikInt32, "FF", DefaultBytes(4)},
    {"empty text for a number", IniMgr::ikInt32, "", DefaultBytes(4)},
    {"text that does not parse", IniMgr::ikInt32, "12x", DefaultBytes(4)},
    {"absent", IniMgr::ikInt32, kAbsent, DefaultBytes(4)},
    {"the not-found mark", IniMgr::ikInt32, "=====", DefaultBytes(4)},
    {"float64", IniMgr::ikFloat64, "0.40", BytesOf(0.4)},
    {"real", IniMgr::ikReal, "-1.50000000000000E+0000", BytesOf(-1.5)},
    {"float32", IniMgr::ikFloat32, "0.1", BytesOf(0.1f)},
    {"hex flag means nothing to a real", IniMgr::ikFloat64 | IniMgr::ifHex, "0.5", BytesOf(0.5)},
    {"tiny real becomes zero", IniMgr::ikReal, "1e-400", BytesOf(0.0)},
    {"real that does not parse", IniMgr::ikFloat64, "0,40", DefaultBytes(8)},
    {"1e400 does not fit a 64-bit float", IniMgr::ikFloat64, "1e400", DefaultBytes(8)},
    {"1e39 does not fit a 32-bit float", IniMgr::ikFloat32, "1e39", DefaultBytes(4)},
    {"1e5000 does not fit at all", IniMgr::ikReal, "1e5000", DefaultBytes(8)},
    {"bool32 Yes", IniMgr::ikBool32, "Yes", BytesOf<std::int32_t>(-1)},
    {"bool32 ON", IniMgr::ikBool32, "ON", BytesOf<std::int32_t>(-1)},
    {"bool32 TRUE", IniMgr::ikBool32, "TRUE", BytesOf<std::int32_t>(-1)},
    {"bool32 1", IniMgr::ikBool32, "1", BytesOf<std::int32_t>(-1)},
    {"bool32 2", IniMgr::ikBool32, "2", BytesOf<std::int32_t>(0)},
    {"bool32 y", IniMgr::ikBool32, "y", BytesOf<std::int32_t>(0)},
    {"bool32 no", IniMgr::ikBool32, "no", BytesOf<std::int32_t>(0)},
    {"bool32 empty is found and false", IniMgr::ikBool32, "", BytesOf<std::int32_t>(0)},
    {"bool32 word with a blank", IniMgr::ikBool32, "' yes'", BytesOf<std::int32_t>(0)},
    {"bool8 true", IniMgr::ikBool8, "true", BytesOf<std::uint8_t>(1)},
    {"bool8 absent", IniMgr::ikBool8, kAbsent, DefaultBytes(1)},
};

TEST_F(IniMgrTest, ReadsEachNumberAndBooleanKind) {
    for (const NumberReadCase& c : kNumberReads) {
        SCOPED_TRACE(c.name);
        Store("Numbers", c.name, c.stored);
        Bytes variable;
        variable.fill(0xAA);
        const Bytes defaults = DefaultBytes(8);
        IniMgr::RegisterSetting("Numbers", c.name, c.kindFlags, variable.data(), defaults.data(), 0);
        EXPECT_EQ(variable, c.expected);
    }
}

// Kept setting with a value the variable cannot hold: the default is taken,
// and the write at shutdown puts the variable's text over the bad one.
TEST_F(IniMgrTest, OversizedRealTakesTheDefaultAndIsReplacedAtShutdown) {
    Store("Reals", "Wide", "1e400");
    Store("Reals", "Narrow", "1e39");
    double wide = 0;
    const double wideDefault = 2.5;
    float narrow = 0;
    const float narrowDefault = 0.5f;
    IniMgr::RegisterSetting("Reals", "Wide", IniMgr::ikFloat64, &wide, &wideDefault, 0);
    IniMgr::RegisterSetting("Reals", "Narrow", IniMgr::ikFloat32, &narrow, &narrowDefault, 0);
    EXPECT_EQ(wide, 2.5);
    EXPECT_EQ(narrow, 0.5f);
    ASSERT_NE(IniMgr::KeptSettings(), nullptr);
    ASSERT_NE(IniMgr::KeptSettings()->Next, nullptr);
    IniMgr::SaveAllSettings();
    EXPECT_EQ(Stored("Reals", "Wide"), "2.50000000000000E+0000");
    EXPECT_EQ(Stored("Reals", "Narrow"), "5.00000000000000E-0001");
}

struct TextReadCase {
    const char* name;
    std::uint16_t kind;
    std::uint16_t length;
    const char* stored;
    std::string expected;  // variable bytes up to the first '#'
};

const std::vector<TextReadCase> kTextReads = {
    {"char buffer cut to Length", IniMgr::ikCharBuffer, 3, "abcdefghij", std::string("abc\0", 4)},
    {"char buffer empty text", IniMgr::ikCharBuffer, 3, "", std::string("\0", 1)},
    {"char buffer of Length 0", IniMgr::ikCharBuffer, 0, "abc", std::string("\0", 1)},
    {"char buffer absent takes Length+1 bytes", IniMgr::ikCharBuffer, 3, kAbsent, "dflt"},
    {"short text cut to Length", IniMgr::ikShortText, 4, "abcdefgh", "\x04" "abcd"},
    {"short text shorter than Length", IniMgr::ikShortText, 4, "ab", "\x02" "ab"},
    {"short text the not-found mark", IniMgr::ikShortText, 4, "=====", "dflt!"},
};

TEST_F(IniMgrTest, ReadsCharacterBuffersAndShortTexts) {
    for (const TextReadCase& c : kTextReads) {
        SCOPED_TRACE(c.name);
        Store("Texts", c.name, c.stored);
        char variable[16];
        std::memset(variable, '#', sizeof variable);
        char defaults[16];
        std::memset(defaults, '#', sizeof defaults);
        std::memcpy(defaults, "dflt!", 5);  // Length + 1 bytes of it are copied
        IniMgr::RegisterSetting("Texts", c.name, c.kind, variable, defaults, c.length);
        const std::string got(variable, std::string_view(variable, 16).find('#'));
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(IniMgrTest, ReadsDynamicTexts) {
    const std::string dflt = "default";
    struct Case {
        const char* name;
        const char* stored;
        std::string expected;
    };
    const std::string longText(20000, 't');
    const Case cases[] = {
        {"plain", "hello", "hello"},
        {"empty", "", ""},
        {"quoted keeps inner blanks", "\" a \"", " a "},
        {"the not-found mark", "=====", dflt},
        {"absent", kAbsent, dflt},
        {"longer than the buffer", longText.c_str(), std::string(16383, 't')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store("Texts", c.name, c.stored);
        std::string variable = "before";
        IniMgr::RegisterSetting("Texts", c.name, IniMgr::ikText, &variable, &dflt, 0);
        EXPECT_EQ(variable, c.expected);
    }
}

struct NumberWriteCase {
    std::uint16_t kindFlags;
    Bytes variable;
    const char* expected;
};

const NumberWriteCase kNumberWrites[] = {
    {IniMgr::ikInt8 | IniMgr::ifHex, BytesOf<std::int8_t>(-1), "FF"},
    {IniMgr::ikUInt8 | IniMgr::ifHex, BytesOf<std::uint8_t>(10), "0A"},
    {IniMgr::ikUInt16 | IniMgr::ifHex, BytesOf<std::uint16_t>(0xABC), "0ABC"},
    {IniMgr::ikInt | IniMgr::ifHex, BytesOf<std::int32_t>(1), "00000001"},
    {IniMgr::ikInt32 | IniMgr::ifHex, BytesOf<std::int32_t>(-2), "FFFFFFFE"},
    {IniMgr::ikInt8, BytesOf<std::int8_t>(-56), "-56"},
    {IniMgr::ikUInt8, BytesOf<std::uint8_t>(200), "200"},
    {IniMgr::ikUInt16, BytesOf<std::uint16_t>(65535), "65535"},
    {IniMgr::ikInt32, BytesOf<std::int32_t>(INT32_MIN), "-2147483648"},
    {IniMgr::ikInt, BytesOf<std::int32_t>(0), "0"},
    {IniMgr::ikBool32, BytesOf<std::int32_t>(-1), "1"},
    {IniMgr::ikBool32, BytesOf<std::int32_t>(0), "0"},
    {IniMgr::ikBool8, BytesOf<std::uint8_t>(2), "1"},
    {IniMgr::ikFloat64, BytesOf(0.4), "4.00000000000000E-0001"},
    {IniMgr::ikReal, BytesOf(-1.5), "-1.50000000000000E+0000"},
    {IniMgr::ikFloat32, BytesOf(0.1f), "1.00000001490116E-0001"},
    {IniMgr::ikFloat64 | IniMgr::ifHex, BytesOf(0.5), "5.00000000000000E-0001"},
};

TEST_F(IniMgrTest, WritesEachNumberAndBooleanKind) {
    for (const NumberWriteCase& c : kNumberWrites) {
        SCOPED_TRACE(c.expected);
        Bytes variable = c.variable;
        const std::string key = "k" + std::to_string(&c - kNumberWrites);
        IniMgr::RegisterSetting("W", key.c_str(), c.kindFlags | IniMgr::ifWriteNow,
                                variable.data(), nullptr, 0);
        EXPECT_EQ(Stored("W", key.c_str()), c.expected);
        EXPECT_EQ(variable, c.variable) << "a write leaves the variable alone";
    }
}

TEST_F(IniMgrTest, WritesTextKindsCutToTheirLimits) {
    std::string text(20000, 'x');
    std::string withZero("ab\0cd", 5);
    char unterminated[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};  // Length 3: no zero in 4
    unsigned char shortText[8] = {9, 'a', 'b', 'c', 'd', 'e', 'f', 'g'};
    const std::uint16_t now = IniMgr::ifWriteNow;
    IniMgr::RegisterSetting("W", "long", IniMgr::ikText | now, &text, nullptr, 0);
    IniMgr::RegisterSetting("W", "zero", IniMgr::ikText | now, &withZero, nullptr, 0);
    IniMgr::RegisterSetting("W", "chars", IniMgr::ikCharBuffer | now, unterminated, nullptr, 3);
    IniMgr::RegisterSetting("W", "short", IniMgr::ikShortText | now, shortText, nullptr, 4);
    EXPECT_EQ(Stored("W", "long"), std::string(16383, 'x'));
    EXPECT_EQ(Stored("W", "zero"), "ab");
    EXPECT_EQ(Stored("W", "chars"), "abc");
    EXPECT_EQ(Stored("W", "short"), "abcd");
}

TEST_F(IniMgrTest, HexAndBooleanTextsComeBackAsTheSameValues) {
    std::int8_t minusOne = -1;
    const std::int8_t zero = 0;
    IniMgr::RegisterSetting("R", "hex", IniMgr::ikInt8 | IniMgr::ifHex | IniMgr::ifWriteNow,
                            &minusOne, nullptr, 0);
    EXPECT_EQ(Stored("R", "hex"), "FF");
    std::int8_t back = 5;
    IniMgr::RegisterSetting("R", "hex", IniMgr::ikInt8 | IniMgr::ifHex, &back, &zero, 0);
    EXPECT_EQ(back, -1);

    Store("R", "flag", "Yes");
    std::int32_t flag = 0;
    const std::int32_t no = 0;
    IniMgr::RegisterSetting("R", "flag", IniMgr::ikBool32, &flag, &no, 0);
    EXPECT_EQ(flag, -1);
    IniMgr::SaveAllSettings();
    EXPECT_EQ(Stored("R", "flag"), "1");
    EXPECT_EQ(Stored("R", "hex"), "FF");
}

TEST_F(IniMgrTest, KeptSettingsAreWrittenAtShutdownInDeclarationOrder) {
    std::int32_t language = 0;
    std::string name;
    double diameter = 0;
    const std::int32_t zero = 0;
    const std::string empty;
    const double none = 0;
    IniMgr::RegisterSetting("P", "Language", IniMgr::ikInt32, &language, &zero, 0);
    IniMgr::RegisterSetting("P", "Name", IniMgr::ikText, &name, &empty, 0);
    IniMgr::RegisterSetting("P", "Diameter", IniMgr::ikFloat64, &diameter, &none, 0);
    EXPECT_FALSE(dir.Exists("app.ini")) << "nothing is written while the program runs";

    std::vector<std::string> keys;
    for (const auto* d = IniMgr::KeptSettings(); d != nullptr; d = d->Next.get()) {
        keys.push_back(d->Key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Language", "Name", "Diameter"}));

    language = 1;
    name = "reel";
    diameter = 0.4;
    IniMgr::SaveAllSettings();
    EXPECT_EQ(windrake::testing::Lines(dir.Bytes("app.ini")),
              (std::vector<std::string>{"[P]", "Language=1", "Name=reel",
                                        "Diameter=4.00000000000000E-0001"}));
    EXPECT_EQ(IniMgr::KeptSettings(), nullptr);
}

TEST_F(IniMgrTest, FlagsDecideReadWriteAndKeep) {
    struct Case {
        const char* name;
        std::uint16_t flags;
        std::int32_t afterDeclaration;
        const char* storedAfterDeclaration;
        const char* storedAfterShutdown;
    };
    // Stored 5, variable 7 at declaration, default 9, variable set to 8 later.
    const Case cases[] = {
        {"none", 0, 5, "5", "8"},
        {"write now", IniMgr::ifWriteNow, 7, "7", "7"},
        {"read once", IniMgr::ifReadOnce, 5, "5", "5"},
        {"both", IniMgr::ifWriteNow | IniMgr::ifReadOnce, 7, "5", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniMgr::Start();
        IniMgr::SetApplicationName(ini.c_str());
        Store("F", "v", "5");
        std::int32_t variable = 7;
        const std::int32_t dflt = 9;
        IniMgr::RegisterSetting("F", "v", IniMgr::ikInt32 | c.flags, &variable, &dflt, 0);
        EXPECT_EQ(variable, c.afterDeclaration);
        EXPECT_EQ(Stored("F", "v"), c.storedAfterDeclaration);
        EXPECT_EQ(IniMgr::KeptSettings() != nullptr, c.flags == 0);
        variable = 8;
        IniMgr::SaveAllSettings();
        EXPECT_EQ(Stored("F", "v"), c.storedAfterShutdown);
    }
}

TEST_F(IniMgrTest, ReadOnceTakesTheDefaultWhenAbsentAndIsNeverWritten) {
    std::int32_t variable = 7;
    const std::int32_t dflt = 9;
    IniMgr::RegisterSetting("F", "absent", IniMgr::ikInt32 | IniMgr::ifReadOnce, &variable, &dflt, 0);
    EXPECT_EQ(variable, 9);
    IniMgr::SaveAllSettings();
    EXPECT_FALSE(dir.Exists("app.ini"));
}

// The main window passes its variable as its own default.
TEST_F(IniMgrTest, DefaultAtTheVariablesOwnAddress) {
    Store("S", "bad", "12x");
    std::int32_t absent = 42;
    std::int32_t bad = 42;
    std::string text = "kept";
    char chars[8] = "abc";
    IniMgr::RegisterSetting("S", "absent", IniMgr::ikInt32, &absent, &absent, 0);
    IniMgr::RegisterSetting("S", "bad", IniMgr::ikInt32, &bad, &bad, 0);
    IniMgr::RegisterSetting("S", "text", IniMgr::ikText, &text, &text, 0);
    IniMgr::RegisterSetting("S", "chars", IniMgr::ikCharBuffer, chars, chars, 7);
    EXPECT_EQ(absent, 42);
    EXPECT_EQ(bad, 12) << "the parser's value stays";
    EXPECT_EQ(text, "kept");
    EXPECT_STREQ(chars, "abc");
}

TEST_F(IniMgrTest, SecondSaveWritesNothingAndLeavesIniStorageWithoutName) {
    std::int32_t variable = 1;
    const std::int32_t dflt = 0;
    IniMgr::UseNamedValues = true;
    IniMgr::RegisterSetting("S", "v", IniMgr::ikInt32, &variable, &dflt, 0);
    IniMgr::SaveAllSettings();
    EXPECT_EQ(Stored("S", "v"), "0");
    EXPECT_TRUE(IniMgr::SettingsSaved());
    EXPECT_EQ(IniMgr::ApplicationName(), nullptr);
    EXPECT_EQ(IniMgr::RegistryBase(), nullptr);
    EXPECT_TRUE(IniMgr::UseNamedValues);

    // A later name and declaration are kept, but never saved again.
    IniMgr::SetApplicationName(ini.c_str());
    IniMgr::RegisterSetting("S", "v", IniMgr::ikInt32, &variable, &dflt, 0);
    variable = 3;
    IniMgr::SaveAllSettings();
    IniMgr::Shutdown();
    EXPECT_EQ(Stored("S", "v"), "0");
}

TEST_F(IniMgrTest, RegistryStorageLeavesTheIniFileAlone) {
    IniMgr::SetRegistryBase(IniMgr::RegistryRootKey::CurrentUser, "Software\\Windrake Tests");
    IniMgr::SetApplicationName(ini.c_str());
    EXPECT_EQ(std::string(IniMgr::ApplicationName()), ini) << "used unchanged";
    std::int32_t variable = 4;
    IniMgr::RegisterSetting("S", "v", IniMgr::ikInt32 | IniMgr::ifWriteNow, &variable, nullptr, 0);
    EXPECT_FALSE(dir.Exists("app.ini"));
}

TEST(IniMgrApplicationName, IniStorageLowerCasesAndAddsIni) {
    struct Case {
        const char* given;
        bool registry;
        const char* expected;
    };
    const Case cases[] = {
        {"Setup.INI", false, "setup.ini"}, {"My.ini.old", false, "my.ini.old"},
        {"Tool", false, "tool.ini"},       {"Windrake", true, "Windrake"},
        {"", false, ".ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        IniMgr::Start();
        if (c.registry) IniMgr::SetRegistryBase(IniMgr::RegistryRootKey::CurrentUser, "Software\\Orvel");
        IniMgr::SetApplicationName(c.given);
        EXPECT_STREQ(IniMgr::ApplicationName(), c.expected);
    }
    // Named before the registry base: the INI form stays.
    IniMgr::Start();
    IniMgr::SetApplicationName("Windrake");
    IniMgr::SetRegistryBase(IniMgr::RegistryRootKey::CurrentUser, "Software\\Orvel");
    EXPECT_STREQ(IniMgr::ApplicationName(), "windrake.ini");
    IniMgr::Start();
}

TEST(IniMgrApplicationName, LongerThan255CharactersIsRefused) {
    IniMgr::Start();
    const std::string fits(251, 'a');  // 255 with ".ini"
    IniMgr::SetApplicationName(fits.c_str());
    EXPECT_EQ(std::string(IniMgr::ApplicationName()), fits + ".ini");
    const std::string tooLong(252, 'b');
    EXPECT_THROW(IniMgr::SetApplicationName(tooLong.c_str()), windrake::ESettingError);
    EXPECT_EQ(std::string(IniMgr::ApplicationName()), fits + ".ini") << "the earlier name stays";
    IniMgr::Start();
}

struct RefusedCase {
    const char* name;
    std::uint16_t kindFlags;
    std::uint16_t length;
    bool withVariable;
    bool withDefault;
    const char* message;
};

const RefusedCase kRefused[] = {
    {"kind 3", 3, 0, true, true, "Setting [R] k: unknown kind code 3"},
    {"kind 15", 15, 0, true, true, "Setting [R] k: unknown kind code 15"},
    {"kind 21", 21, 0, true, true, "Setting [R] k: unknown kind code 21"},
    {"kind 35", 35, 0, true, true, "Setting [R] k: unknown kind code 35"},
    {"kind 63", 63, 0, true, true, "Setting [R] k: unknown kind code 63"},
    {"reserved bit", 0x0040 | IniMgr::ikInt32, 0, true, true,
     "Setting [R] k: reserved bits set in $0052"},
    {"reserved bit 14", 0x4000 | IniMgr::ikInt32, 0, true, true,
     "Setting [R] k: reserved bits set in $4012"},
    {"char buffer Length 65535", IniMgr::ikCharBuffer, 65535, true, true, "Range check error"},
    {"short text Length 65535", IniMgr::ikShortText, 65535, true, true, "Range check error"},
    {"short text Length 256", IniMgr::ikShortText, 256, true, true,
     "Setting [R] k: a short text holds at most 255 characters, not 256"},
    {"no variable", IniMgr::ikInt32, 0, false, true, "Setting [R] k: no variable"},
    {"no default", IniMgr::ikInt32, 0, true, false, "Setting [R] k: no default value"},
};

TEST_F(IniMgrTest, RefusesDeclarationsItCannotServe) {
    Store("R", "k", "1");
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.name);
        Bytes variable;
        variable.fill(0xAA);
        const Bytes defaults = DefaultBytes(8);
        try {
            IniMgr::RegisterSetting("R", "k", c.kindFlags, c.withVariable ? variable.data() : nullptr,
                                    c.withDefault ? defaults.data() : nullptr, c.length);
            ADD_FAILURE() << "accepted";
        } catch (const windrake::Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(variable, DefaultBytes(0)) << "the variable is untouched";
        EXPECT_EQ(IniMgr::KeptSettings(), nullptr);
    }
    EXPECT_THROW(IniMgr::RegisterSetting(nullptr, "k", IniMgr::ikInt32, nullptr, nullptr, 0),
                 windrake::ESettingError);
    EXPECT_EQ(Stored("R", "k"), "1");
}

TEST_F(IniMgrTest, WriteNowNeedsNoDefault) {
    std::int32_t variable = 6;
    IniMgr::RegisterSetting("R", "k", IniMgr::ikInt32 | IniMgr::ifWriteNow, &variable, nullptr, 0);
    EXPECT_EQ(Stored("R", "k"), "6");
}

TEST(IniMgrTextForms, SettingSizeIsTheWidthOfEachKind) {
    struct Case {
        std::uint16_t kindFlags;
        std::uint16_t length;
        std::uint16_t size;
    };
    const Case cases[] = {
        {IniMgr::ikCharBuffer, 10, 11}, {IniMgr::ikShortText, 255, 256},
        {IniMgr::ikCharBuffer, 65534, 65535}, {IniMgr::ikText, 0, 16384},
        {IniMgr::ikInt, 0, 4},    {IniMgr::ikInt8, 0, 1},     {IniMgr::ikInt32, 0, 4},
        {IniMgr::ikUInt16, 0, 2}, {IniMgr::ikUInt8, 0, 1},    {IniMgr::ikReal, 0, 8},
        {IniMgr::ikFloat32, 0, 4}, {IniMgr::ikFloat64, 0, 8}, {IniMgr::ikBool32, 0, 4},
        {IniMgr::ikBool8, 0, 1},  {IniMgr::ikInt | IniMgr::ifHex, 7, 4}, {5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kindFlags);
        IniMgr::SettingDescriptor d;
        d.KindFlags = c.kindFlags;
        d.Length = c.length;
        EXPECT_EQ(IniMgr::SettingSize(d), c.size);
    }
    IniMgr::SettingDescriptor overflow;
    overflow.KindFlags = IniMgr::ikCharBuffer;
    overflow.Length = 65535;
    EXPECT_THROW(IniMgr::SettingSize(overflow), windrake::ERangeError);
}

TEST(IniMgrTextForms, FormatHexGivesFullWidthMostSignificantFirst) {
    const std::int32_t minusTwo = -2;
    const std::uint16_t abc = 0xABC;
    const std::int8_t minusOne = -1;
    const std::int32_t mixed = 0x12A0B0C0;
    EXPECT_EQ(IniMgr::FormatHex(&minusTwo, 4), "FFFFFFFE");
    EXPECT_EQ(IniMgr::FormatHex(&abc, 2), "0ABC");
    EXPECT_EQ(IniMgr::FormatHex(&minusOne, 1), "FF");
    EXPECT_EQ(IniMgr::FormatHex(&mixed, 3), "A0B0C0");
    EXPECT_THROW(IniMgr::FormatHex(&mixed, 0), windrake::ERangeError);
    EXPECT_THROW(IniMgr::FormatHex(&mixed, 5), windrake::ERangeError);
}

// Called directly, as the storages do: an unknown kind finds its text but
// stores nothing and has nothing to write.
TEST_F(IniMgrTest, ReadAndWriteOfAKindWithoutTextForm) {
    Store("U", "k", "77");
    Bytes variable;
    variable.fill(0xAA);
    IniMgr::SettingDescriptor d;
    d.Section = "U";
    d.Key = "k";
    d.KindFlags = 7;
    d.Variable = variable.data();
    EXPECT_TRUE(IniMgr::ReadSetting(d));
    EXPECT_EQ(variable, DefaultBytes(0));
    d.Key = "other";
    IniMgr::WriteSetting(d);
    EXPECT_EQ(Stored("U", "other"), "<absent>");
}

}  // namespace
