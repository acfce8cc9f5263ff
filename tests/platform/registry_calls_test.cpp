// How the registry functions answer, written against the calls alone so that
// the same tests run against the real functions on Windows.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win32_api.h"
#include "tests/support/registry_area.h"
#include "tests/support/running_under_wine.h"

namespace {

constexpr BYTE kUntouched = 0xCC;

std::vector<BYTE> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class RegistryCalls : public testing::Test {
protected:
    RegistryArea area;

    // Creates (or opens) a key below the area and returns it open.
    HKEY Create(const std::string& below, REGSAM access = KEY_ALL_ACCESS) {
        HKEY key = nullptr;
        EXPECT_EQ(ERROR_SUCCESS,
                  RegCreateKeyExA(HKEY_CURRENT_USER, area.Below(below).c_str(), 0, nullptr,
                                  REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr));
        return key;
    }

    LONG Open(const std::string& below, REGSAM access, KeyHolder& key) {
        return RegOpenKeyExA(HKEY_CURRENT_USER, area.Below(below).c_str(), 0, access, key.Out());
    }

    static LONG Set(HKEY key, const char* name, DWORD type, const std::vector<BYTE>& data) {
        return RegSetValueExA(key, name, 0, type, data.data(), static_cast<DWORD>(data.size()));
    }

    static LONG SetDword(HKEY key, const char* name, DWORD value) {
        BYTE bytes[4];
        std::memcpy(bytes, &value, 4);
        return RegSetValueExA(key, name, 0, REG_DWORD, bytes, 4);
    }
};

// --- Keys -------------------------------------------------------------------

TEST_F(RegistryCalls, CreateMakesMissingParentsAndReportsWhetherTheKeyIsNew) {
    DWORD disposition = 0;
    KeyHolder first;
    ASSERT_EQ(ERROR_SUCCESS,
              RegCreateKeyExA(HKEY_CURRENT_USER, area.Below("One\\Two\\Three").c_str(), 0,
                              nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, first.Out(),
                              &disposition));
    EXPECT_EQ(REG_CREATED_NEW_KEY, disposition);

    KeyHolder again;
    ASSERT_EQ(ERROR_SUCCESS,
              RegCreateKeyExA(HKEY_CURRENT_USER, area.Below("ONE\\two\\THREE").c_str(), 0,
                              nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, again.Out(),
                              &disposition));
    EXPECT_EQ(REG_OPENED_EXISTING_KEY, disposition);

    for (const char* parent : {"One", "one\\TWO"}) {
        KeyHolder opened;
        EXPECT_EQ(ERROR_SUCCESS, Open(parent, KEY_READ, opened)) << parent;
    }
}

TEST_F(RegistryCalls, OpenFindsKeysWithoutRegardToCaseAndNeverCreatesThem) {
    KeyHolder created;
    *created.Out() = Create("Orvel\\Windrake\\Parameters");

    struct Case {
        const char* path;
        LONG expected;
    };
    const Case cases[] = {
        {"Orvel\\Windrake\\Parameters", ERROR_SUCCESS},
        {"orvel\\WINDRAKE\\parameters", ERROR_SUCCESS},
        {"Orvel\\Windrake\\Missing", ERROR_FILE_NOT_FOUND},
        {"Orvel\\Missing\\Parameters", ERROR_FILE_NOT_FOUND},
    };
    for (const auto& c : cases) {
        KeyHolder key;
        EXPECT_EQ(c.expected, Open(c.path, KEY_READ, key)) << c.path;
    }
    KeyHolder stillMissing;
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, Open("Orvel\\Windrake\\Missing", KEY_READ, stillMissing));
}

TEST_F(RegistryCalls, SubkeysOpenRelativeToAnOpenKey) {
    KeyHolder base;
    *base.Out() = Create("Base");
    KeyHolder child;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(base.Get(), "Child\\Grandchild", child.Out()));
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueA(child.Get(), nullptr, REG_SZ, "deep", 0));

    KeyHolder reopened;
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyExA(base.Get(), "child\\grandchild", 0, KEY_READ, reopened.Out()));
    char text[16] = {};
    LONG size = sizeof text;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueA(reopened.Get(), nullptr, text, &size));
    EXPECT_STREQ("deep", text);
}

TEST_F(RegistryCalls, PredefinedRootWithoutSubkeyIsHandedBackAsItIs) {
    HKEY opened = nullptr;
    EXPECT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, nullptr, 0, KEY_READ, &opened));
    EXPECT_EQ(HKEY_CURRENT_USER, opened);
    HKEY created = nullptr;
    EXPECT_EQ(ERROR_SUCCESS, RegCreateKeyA(HKEY_CURRENT_USER, nullptr, &created));
    if (windrake::testing::RunningUnderWine()) {
        // Wine opens a new handle to the root instead.
        EXPECT_NE(nullptr, created);
        EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(created));
    } else {
        EXPECT_EQ(HKEY_CURRENT_USER, created);
    }
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(HKEY_CURRENT_USER));
}

TEST_F(RegistryCalls, SubkeyStartingWithABackslashIsRefused) {
    KeyHolder key;
    EXPECT_EQ(ERROR_BAD_PATHNAME,
              RegCreateKeyExA(HKEY_CURRENT_USER, ("\\" + area.Path()).c_str(), 0, nullptr,
                              REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, key.Out(), nullptr));
}

TEST_F(RegistryCalls, ClosedAndMadeUpHandlesAreInvalid) {
    HKEY key = Create("Closing");
    ASSERT_EQ(ERROR_SUCCESS, RegCloseKey(key));

    DWORD size = 4;
    BYTE data[4] = {};
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegQueryValueExA(key, "x", nullptr, nullptr, data, &size));
    EXPECT_EQ(ERROR_INVALID_HANDLE, SetDword(key, "x", 1));
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(key));

    HKEY madeUp = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x7ABC1230));
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegQueryValueExA(madeUp, "x", nullptr, nullptr, data, &size));
    KeyHolder sub;
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegOpenKeyExA(madeUp, "x", 0, KEY_READ, sub.Out()));
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(madeUp));
}

TEST_F(RegistryCalls, HandleRightsDecideWhatItMayDo) {
    KeyHolder created;
    *created.Out() = Create("Rights");
    ASSERT_EQ(ERROR_SUCCESS, SetDword(created.Get(), "Value", 7));

    KeyHolder reader;
    ASSERT_EQ(ERROR_SUCCESS, Open("Rights", KEY_READ, reader));
    EXPECT_EQ(ERROR_ACCESS_DENIED, SetDword(reader.Get(), "Value", 8));

    KeyHolder writer;
    ASSERT_EQ(ERROR_SUCCESS, Open("Rights", KEY_WRITE, writer));
    DWORD value = 0;
    DWORD size = sizeof value;
    EXPECT_EQ(ERROR_ACCESS_DENIED, RegQueryValueExA(writer.Get(), "Value", nullptr, nullptr,
                                                    reinterpret_cast<BYTE*>(&value), &size));
    EXPECT_EQ(ERROR_SUCCESS, SetDword(writer.Get(), "Value", 9));

    size = sizeof value;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(reader.Get(), "Value", nullptr, nullptr,
                                              reinterpret_cast<BYTE*>(&value), &size));
    EXPECT_EQ(9u, value);
}

// --- Named values -----------------------------------------------------------

TEST_F(RegistryCalls, ValuesReadBackWithTheirStoredTypeAndBytes) {
    struct Case {
        const char* name;
        DWORD type;
        std::vector<BYTE> written;
        std::vector<BYTE> read;
    };
    const Case cases[] = {
        {"Dword", REG_DWORD, {0x2A, 0, 0, 0}, {0x2A, 0, 0, 0}},
        {"NegativeDword", REG_DWORD, {0xFB, 0xFF, 0xFF, 0xFF}, {0xFB, 0xFF, 0xFF, 0xFF}},
        {"Text", REG_SZ, Bytes(std::string("0.4\0", 4)), Bytes(std::string("0.4\0", 4))},
        {"Unterminated", REG_SZ, Bytes("ab"), Bytes(std::string("ab\0", 3))},
        {"EmptyText", REG_SZ, Bytes(std::string("\0", 1)), Bytes(std::string("\0", 1))},
        {"Quotes and \\ backslash", REG_SZ, Bytes(std::string("a\\\"b\0", 5)),
         Bytes(std::string("a\\\"b\0", 5))},
        {"LineBreak", REG_SZ, Bytes(std::string("one\r\ntwo\0", 9)),
         Bytes(std::string("one\r\ntwo\0", 9))},
        {"Binary", REG_BINARY, {0x00, 0xFF, 0x10}, {0x00, 0xFF, 0x10}},
        {"ShortDword", REG_DWORD, {0x01, 0x02}, {0x01, 0x02}},
    };
    KeyHolder key;
    *key.Out() = Create("Values");
    for (const auto& c : cases) {
        ASSERT_EQ(ERROR_SUCCESS, Set(key.Get(), c.name, c.type, c.written)) << c.name;
    }
    for (const auto& c : cases) {
        std::array<BYTE, 32> buffer;
        buffer.fill(kUntouched);
        DWORD type = REG_NONE;
        DWORD size = static_cast<DWORD>(buffer.size());
        ASSERT_EQ(ERROR_SUCCESS,
                  RegQueryValueExA(key.Get(), c.name, nullptr, &type, buffer.data(), &size))
            << c.name;
        EXPECT_EQ(c.type, type) << c.name;
        // Wine copies a text stored without its terminator with one, but
        // counts only the stored bytes.
        const bool countedAsStored =
            windrake::testing::RunningUnderWine() && c.written == Bytes("ab");
        ASSERT_EQ(countedAsStored ? c.written.size() : c.read.size(), size) << c.name;
        const auto copied = static_cast<std::ptrdiff_t>(c.read.size());
        EXPECT_EQ(c.read, std::vector<BYTE>(buffer.begin(), buffer.begin() + copied)) << c.name;
        EXPECT_EQ(kUntouched, buffer[c.read.size()]) << c.name;
    }
}

TEST_F(RegistryCalls, ValueNamesMatchWithoutRegardToCaseAndASetReplacesTypeAndData) {
    KeyHolder key;
    *key.Out() = Create("Parameters");
    ASSERT_EQ(ERROR_SUCCESS, SetDword(key.Get(), "Language", 1));
    ASSERT_EQ(ERROR_SUCCESS, Set(key.Get(), "LANGUAGE", REG_SZ, Bytes(std::string("da\0", 3))));

    char text[8] = {};
    DWORD type = REG_NONE;
    DWORD size = sizeof text;
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueExA(key.Get(), "language", nullptr, &type,
                                              reinterpret_cast<BYTE*>(text), &size));
    EXPECT_EQ(REG_SZ, type);
    EXPECT_EQ(3u, size);
    EXPECT_STREQ("da", text);
}

TEST_F(RegistryCalls, NullAndEmptyValueNamesBothMeanTheUnnamedValue) {
    KeyHolder key;
    *key.Out() = Create("Unnamed");
    ASSERT_EQ(ERROR_SUCCESS, Set(key.Get(), nullptr, REG_SZ, Bytes(std::string("default\0", 8))));

    char text[16] = {};
    DWORD size = sizeof text;
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueExA(key.Get(), "", nullptr, nullptr,
                                              reinterpret_cast<BYTE*>(text), &size));
    EXPECT_STREQ("default", text);

    LONG legacySize = sizeof text;
    std::memset(text, 0, sizeof text);
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueA(key.Get(), nullptr, text, &legacySize));
    EXPECT_STREQ("default", text);
}

TEST_F(RegistryCalls, QueryWithoutBufferGivesTheSizeAndType) {
    KeyHolder key;
    *key.Out() = Create("Sizes");
    ASSERT_EQ(ERROR_SUCCESS, Set(key.Get(), "Diameter", REG_SZ, Bytes(std::string("0.35\0", 5))));

    DWORD type = REG_NONE;
    DWORD size = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(key.Get(), "Diameter", nullptr, &type, nullptr, &size));
    EXPECT_EQ(REG_SZ, type);
    EXPECT_EQ(5u, size);
    // No buffer and no size: only whether the value is there.
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(key.Get(), "Diameter", nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND,
              RegQueryValueExA(key.Get(), "Missing", nullptr, nullptr, nullptr, nullptr));
}

TEST_F(RegistryCalls, FailedQueriesLeaveTheBufferUntouched) {
    KeyHolder key;
    *key.Out() = Create("Untouched");
    ASSERT_EQ(ERROR_SUCCESS, Set(key.Get(), "Long", REG_SZ, Bytes(std::string("0123456789\0", 11))));
    ASSERT_EQ(ERROR_SUCCESS, SetDword(key.Get(), "Count", 300));

    struct Case {
        const char* name;
        DWORD capacity;
        LONG expected;
        DWORD expectedSize;  // checked only with ERROR_MORE_DATA
    };
    const Case cases[] = {
        {"Long", 10, ERROR_MORE_DATA, 11},
        {"Long", 0, ERROR_MORE_DATA, 11},
        {"Count", 2, ERROR_MORE_DATA, 4},
        {"Missing", 16, ERROR_FILE_NOT_FOUND, 0},
    };
    for (const auto& c : cases) {
        std::array<BYTE, 16> buffer;
        buffer.fill(kUntouched);
        DWORD size = c.capacity;
        EXPECT_EQ(c.expected,
                  RegQueryValueExA(key.Get(), c.name, nullptr, nullptr, buffer.data(), &size))
            << c.name << " into " << c.capacity;
        if (c.expected == ERROR_MORE_DATA) {
            EXPECT_EQ(c.expectedSize, size) << c.name;
        }
        for (BYTE b : buffer) ASSERT_EQ(kUntouched, b) << c.name << " into " << c.capacity;
    }
}

TEST_F(RegistryCalls, DataThatFitsIsCopiedWhateverTheType) {
    KeyHolder key;
    *key.Out() = Create("Mixed");
    ASSERT_EQ(ERROR_SUCCESS, Set(key.Get(), "Capacity", REG_SZ, Bytes(std::string("ab\0", 3))));

    // A DWORD destination, as the settings unit reads integers.
    std::array<BYTE, 4> dword;
    dword.fill(kUntouched);
    DWORD type = REG_NONE;
    DWORD size = 4;
    ASSERT_EQ(ERROR_SUCCESS,
              RegQueryValueExA(key.Get(), "Capacity", nullptr, &type, dword.data(), &size));
    EXPECT_EQ(REG_SZ, type);
    EXPECT_EQ(3u, size);
    EXPECT_EQ((std::array<BYTE, 4>{0x61, 0x62, 0x00, kUntouched}), dword);

    // Five bytes of text do not fit the same destination.
    ASSERT_EQ(ERROR_SUCCESS, Set(key.Get(), "Capacity", REG_SZ, Bytes(std::string("1000\0", 5))));
    size = 4;
    EXPECT_EQ(ERROR_MORE_DATA,
              RegQueryValueExA(key.Get(), "Capacity", nullptr, &type, dword.data(), &size));
    EXPECT_EQ(5u, size);
}

TEST_F(RegistryCalls, QueryRefusesAReservedPointerAndABufferWithoutSize) {
    KeyHolder key;
    *key.Out() = Create("Arguments");
    ASSERT_EQ(ERROR_SUCCESS, SetDword(key.Get(), "Value", 1));
    DWORD reserved = 0;
    DWORD size = 4;
    BYTE data[4] = {};
    EXPECT_EQ(ERROR_INVALID_PARAMETER,
              RegQueryValueExA(key.Get(), "Value", &reserved, nullptr, data, &size));
    EXPECT_EQ(ERROR_INVALID_PARAMETER,
              RegQueryValueExA(key.Get(), "Value", nullptr, nullptr, data, nullptr));
}

TEST_F(RegistryCalls, AnOpenKeySeesChangesMadeThroughOtherHandles) {
    KeyHolder reader;
    *reader.Out() = Create("Shared", KEY_READ);
    {
        KeyHolder writer;
        *writer.Out() = Create("Shared", KEY_WRITE);
        ASSERT_EQ(ERROR_SUCCESS, SetDword(writer.Get(), "Capacity", 150));
    }
    DWORD value = 0;
    DWORD size = sizeof value;
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueExA(reader.Get(), "Capacity", nullptr, nullptr,
                                              reinterpret_cast<BYTE*>(&value), &size));
    EXPECT_EQ(150u, value);
}

// --- Unnamed values through RegSetValueA / RegQueryValueA --------------------

TEST_F(RegistryCalls, SetValueWritesTheUnnamedTextOfASubkeyItCreates) {
    KeyHolder base;
    *base.Out() = Create("Legacy");
    // The size argument is ignored: the text runs to its terminator.
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueA(base.Get(), "Section\\Key", REG_SZ, "100", 1));

    char text[16];
    std::memset(text, kUntouched, sizeof text);
    LONG size = sizeof text;
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueA(base.Get(), "section\\KEY", text, &size));
    EXPECT_EQ(4, size);
    EXPECT_STREQ("100", text);

    DWORD type = REG_NONE;
    KeyHolder key;
    ASSERT_EQ(ERROR_SUCCESS, Open("Legacy\\Section\\Key", KEY_READ, key));
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(key.Get(), nullptr, nullptr, &type, nullptr, nullptr));
    EXPECT_EQ(REG_SZ, type);
}

TEST_F(RegistryCalls, SetValueTakesOnlyText) {
    KeyHolder base;
    *base.Out() = Create("OnlyText");
    EXPECT_EQ(ERROR_INVALID_PARAMETER, RegSetValueA(base.Get(), "Key", REG_DWORD, "1", 1));
    KeyHolder notCreated;
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, Open("OnlyText\\Key", KEY_READ, notCreated));
}

TEST_F(RegistryCalls, QueryValueOfAKeyWithoutUnnamedValueIsTheEmptyText) {
    KeyHolder key;
    *key.Out() = Create("Bare");
    char text[8];
    std::memset(text, kUntouched, sizeof text);
    LONG size = sizeof text;
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueA(HKEY_CURRENT_USER, area.Below("Bare").c_str(), text, &size));
    EXPECT_EQ(1, size);
    EXPECT_EQ('\0', text[0]);
}

TEST_F(RegistryCalls, QueryValueFailuresLeaveTheBufferUntouched) {
    KeyHolder base;
    *base.Out() = Create("LegacyRead");
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueA(base.Get(), "Diameter", REG_SZ, "0.40", 0));

    struct Case {
        const char* subKey;
        LONG capacity;
        LONG expected;
        LONG expectedSize;  // checked only with ERROR_MORE_DATA
    };
    const Case cases[] = {
        {"Diameter", 4, ERROR_MORE_DATA, 5},
        {"Missing", 16, ERROR_FILE_NOT_FOUND, 0},
        {"Diameter\\Missing", 16, ERROR_FILE_NOT_FOUND, 0},
    };
    for (const auto& c : cases) {
        std::array<char, 16> buffer;
        buffer.fill(static_cast<char>(kUntouched));
        LONG size = c.capacity;
        EXPECT_EQ(c.expected, RegQueryValueA(base.Get(), c.subKey, buffer.data(), &size)) << c.subKey;
        if (c.expected == ERROR_MORE_DATA) {
            EXPECT_EQ(c.expectedSize, size) << c.subKey;
        }
        for (char ch : buffer) ASSERT_EQ(static_cast<char>(kUntouched), ch) << c.subKey;
    }

    LONG size = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueA(base.Get(), "Diameter", nullptr, &size));
    EXPECT_EQ(5, size);
}

// --- The two layouts the settings unit uses -----------------------------------

TEST_F(RegistryCalls, NamedValuesLayoutRoundTrip) {
    const std::string path = area.Below("Windrake\\Parameters");
    {
        HKEY key = nullptr;
        ASSERT_EQ(ERROR_SUCCESS,
                  RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, const_cast<LPSTR>(""),
                                  REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr));
        const std::int32_t minusFive = -5;
        BYTE bytes[4];
        std::memcpy(bytes, &minusFive, 4);
        EXPECT_EQ(ERROR_SUCCESS, RegSetValueExA(key, "Capacity", 0, REG_DWORD, bytes, 4));
        const char diameter[] = " 4.00000000000000E-0001";
        EXPECT_EQ(ERROR_SUCCESS,
                  RegSetValueExA(key, "Diameter", 0, REG_SZ, reinterpret_cast<const BYTE*>(diameter),
                                 sizeof diameter));
        EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));
    }
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key));
    std::int32_t capacity = 0;
    DWORD type = REG_NONE;
    DWORD size = 4;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(key, "Capacity", nullptr, &type,
                                              reinterpret_cast<BYTE*>(&capacity), &size));
    EXPECT_EQ(-5, capacity);
    char text[256] = {};
    size = sizeof text;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(key, "Diameter", nullptr, &type,
                                              reinterpret_cast<BYTE*>(text), &size));
    EXPECT_STREQ(" 4.00000000000000E-0001", text);
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));
}

TEST_F(RegistryCalls, LegacyLayoutRoundTrip) {
    const std::string path = area.Below("Windrake\\Parameters\\Language");
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(HKEY_CURRENT_USER, path.c_str(), &key));
    EXPECT_EQ(ERROR_SUCCESS, RegSetValueA(key, nullptr, REG_SZ, "1", 1));
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));

    char text[256] = {};
    LONG size = sizeof text;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueA(HKEY_CURRENT_USER, path.c_str(), text, &size));
    EXPECT_STREQ("1", text);
    EXPECT_EQ(2, size);
}

}  // namespace
