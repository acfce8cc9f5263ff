// The settings unit over registry storage, in both layouts, checked through
// the registry calls themselves, so it runs unchanged against the system's
// registry on Windows.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "calc/number_text.h"
#include "platform/win32_api.h"
#include "settings/IniMgr.h"
#include "settings/registry_storage.h"
#include "tests/support/registry_area.h"

namespace {

namespace IniMgr = windrake::IniMgr;

struct StoredValue {
    LONG result = ERROR_FILE_NOT_FOUND;
    DWORD type = REG_NONE;
    std::string bytes;

    std::uint32_t Dword() const {
        std::uint32_t value = 0;
        std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
        return value;
    }
    std::string Text() const { return std::string(bytes.c_str()); }
};

class IniMgrRegistryTest : public testing::Test {
protected:
    void SetUp() override { IniMgr::Start(); }
    void TearDown() override { IniMgr::Start(); }

    // The program's own set-up, below this test's area.
    void SetUpStorage(bool namedValues) {
        IniMgr::UseNamedValues = namedValues;
        IniMgr::SetRegistryBase(IniMgr::RegistryRootKey::CurrentUser, base.c_str());
        IniMgr::SetApplicationName("Windrake");
    }

    StoredValue Named(const std::string& keyPath, const char* name) const {
        StoredValue stored;
        KeyHolder key;
        stored.result = RegOpenKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, key.Out());
        if (stored.result != ERROR_SUCCESS) return stored;
        char data[512] = {};
        DWORD size = sizeof data;
        stored.result = RegQueryValueExA(key.Get(), name, nullptr, &stored.type,
                                         reinterpret_cast<LPBYTE>(data), &size);
        if (stored.result == ERROR_SUCCESS) stored.bytes.assign(data, size);
        return stored;
    }

    std::string Unnamed(const std::string& keyPath) const {
        char data[512] = {};
        LONG size = sizeof data;
        if (RegQueryValueA(HKEY_CURRENT_USER, keyPath.c_str(), data, &size) != ERROR_SUCCESS) {
            return "<absent>";
        }
        return data;
    }

    void PutNamed(const std::string& keyPath, const char* name, DWORD type, const void* data,
                  DWORD size) const {
        KeyHolder key;
        char noClass[] = "";
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, noClass,
                                  REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, key.Out(), nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExA(key.Get(), name, 0, type, static_cast<const BYTE*>(data), size),
                  ERROR_SUCCESS);
    }
    void PutDword(const std::string& keyPath, const char* name, std::uint32_t value) const {
        PutNamed(keyPath, name, REG_DWORD, &value, sizeof value);
    }
    void PutText(const std::string& keyPath, const char* name, const std::string& text) const {
        PutNamed(keyPath, name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
    }

    RegistryArea area;
    const std::string base = area.Below("Orvel");
    const std::string parameters = base + "\\Windrake\\Parameters";
};

// The three parameters exactly as the main window declares them.
struct Parameters {
    std::int32_t language = 0;
    std::int32_t capacity = 100;
    double diameter = 0.4;

    void Declare() {
        IniMgr::RegisterSetting("Parameters", "Language", IniMgr::ikInt32, &language, &language, 0);
        IniMgr::RegisterSetting("Parameters", "Capacity", IniMgr::ikInt32, &capacity, &capacity, 0);
        IniMgr::RegisterSetting("Parameters", "Diameter", IniMgr::ikFloat64, &diameter, &diameter, 0);
    }
};

TEST_F(IniMgrRegistryTest, NamedValuesKeepTheParametersInOneKeyWithTypedValues) {
    SetUpStorage(true);
    Parameters first;
    first.Declare();
    IniMgr::SaveAllSettings();

    const StoredValue language = Named(parameters, "Language");
    const StoredValue capacity = Named(parameters, "Capacity");
    const StoredValue diameter = Named(parameters, "Diameter");
    ASSERT_EQ(language.result, ERROR_SUCCESS);
    EXPECT_EQ(language.type, REG_DWORD);
    EXPECT_EQ(language.Dword(), 0u);
    ASSERT_EQ(capacity.result, ERROR_SUCCESS);
    EXPECT_EQ(capacity.type, REG_DWORD);
    EXPECT_EQ(capacity.Dword(), 100u);
    ASSERT_EQ(diameter.result, ERROR_SUCCESS);
    EXPECT_EQ(diameter.type, REG_SZ);
    EXPECT_EQ(diameter.bytes, std::string(" 4.00000000000000E-0001") + '\0');

    // The next run reads back what the first stored, not its own defaults.
    PutDword(parameters, "Language", 1);
    PutDword(parameters, "Capacity", static_cast<std::uint32_t>(-5));
    PutText(parameters, "Diameter", " 3.33000000000000E-0001");
    IniMgr::Start();
    SetUpStorage(true);
    Parameters second;
    second.Declare();
    EXPECT_EQ(second.language, 1);
    EXPECT_EQ(second.capacity, -5);
    EXPECT_EQ(second.diameter, 0.333);
}

// A page's close, with other pages over the same store: only what changed
// since it was read, or since this last wrote it, is written; what another
// program stored meanwhile stays for the rest.
TEST_F(IniMgrRegistryTest, WriteChangedSettingsWritesOnlyWhatChanged) {
    SetUpStorage(true);
    PutDword(parameters, "Capacity", 250);
    Parameters page;
    page.Declare();
    IniMgr::WriteChangedSettings();
    EXPECT_EQ(Named(parameters, "Language").result, ERROR_FILE_NOT_FOUND);

    PutDword(parameters, "Language", 1);
    PutText(parameters, "Diameter", "0.3");
    page.capacity = 300;
    IniMgr::WriteChangedSettings();
    EXPECT_EQ(Named(parameters, "Capacity").Dword(), 300u);
    EXPECT_EQ(Named(parameters, "Language").Dword(), 1u);
    EXPECT_EQ(Named(parameters, "Diameter").Text(), "0.3");

    PutDword(parameters, "Capacity", 7);
    page.diameter = 0.5;
    IniMgr::WriteChangedSettings();
    EXPECT_EQ(Named(parameters, "Capacity").Dword(), 7u);
    EXPECT_EQ(Named(parameters, "Diameter").Text(), " 5.00000000000000E-0001");
    // Still kept, for the desktop's save at the end.
    IniMgr::SaveAllSettings();
    EXPECT_EQ(Named(parameters, "Capacity").Dword(), 300u);
}

// Two tabs: this one read 100, another stored 333; the user here typed 200
// and then 100 again. Edited here, it is written though its text is the one
// read; what was not edited here stays as the other stored it.
TEST_F(IniMgrRegistryTest, AnEditedSettingIsWrittenEvenWithTheTextItWasReadWith) {
    SetUpStorage(true);
    PutDword(parameters, "Capacity", 100);
    Parameters page;
    page.Declare();
    PutDword(parameters, "Capacity", 333);
    PutDword(parameters, "Language", 1);
    IniMgr::MarkEdited(&page.capacity);
    IniMgr::WriteChangedSettings();
    EXPECT_EQ(Named(parameters, "Capacity").Dword(), 100u);
    EXPECT_EQ(Named(parameters, "Language").Dword(), 1u);

    // Written, it counts as unchanged again until the next edit.
    PutDword(parameters, "Capacity", 7);
    IniMgr::WriteChangedSettings();
    EXPECT_EQ(Named(parameters, "Capacity").Dword(), 7u);
}

TEST_F(IniMgrRegistryTest, LegacyLayoutKeepsOneKeyPerSettingWithItsTextUnnamed) {
    SetUpStorage(false);
    Parameters first;
    first.capacity = -5;
    first.Declare();
    IniMgr::SaveAllSettings();

    EXPECT_EQ(Unnamed(parameters + "\\Language"), "0");
    EXPECT_EQ(Unnamed(parameters + "\\Capacity"), "-5");
    EXPECT_EQ(Unnamed(parameters + "\\Diameter"), " 4.00000000000000E-0001");
    EXPECT_EQ(Named(parameters, "Capacity").result, ERROR_FILE_NOT_FOUND);

    IniMgr::Start();
    SetUpStorage(false);
    Parameters second;
    second.Declare();
    EXPECT_EQ(second.capacity, -5);
}

TEST_F(IniMgrRegistryTest, NothingStoredLeavesTheVariablesAndTheNextSaveCreatesTheKeys) {
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named values" : "legacy");
        IniMgr::Start();
        SetUpStorage(named);
        IniMgr::SetApplicationName(named ? "FreshNamed" : "FreshLegacy");
        Parameters values;
        values.language = 7;
        values.Declare();
        EXPECT_EQ(values.language, 7);
        EXPECT_EQ(values.capacity, 100);
        EXPECT_EQ(values.diameter, 0.4);
        IniMgr::SaveAllSettings();
        const std::string key = base + (named ? "\\FreshNamed\\Parameters" : "\\FreshLegacy\\Parameters");
        if (named) {
            EXPECT_EQ(Named(key, "Language").Dword(), 7u);
        } else {
            EXPECT_EQ(Unnamed(key + "\\Language"), "7");
        }
    }
}

TEST_F(IniMgrRegistryTest, NameSetBeforeTheBaseIsTheIniFileName) {
    IniMgr::UseNamedValues = true;
    IniMgr::SetApplicationName("Windrake");
    IniMgr::SetRegistryBase(IniMgr::RegistryRootKey::CurrentUser, base.c_str());
    std::int32_t value = 42;
    IniMgr::RegisterSetting("Parameters", "Answer", IniMgr::ikInt32, &value, &value, 0);
    IniMgr::SaveAllSettings();
    EXPECT_EQ(Named(base + "\\windrake.ini\\Parameters", "Answer").Dword(), 42u);
}

// What an integer or boolean variable stores as its DWORD, and what a stored
// DWORD reads back as.
struct DwordCase {
    const char* name;
    std::uint16_t kindFlags;
    std::int64_t written;   // the variable's value at shutdown
    std::uint32_t stored;   // the DWORD it becomes
    std::int64_t readBack;  // the variable's value after reading `stored`
};

class DwordKinds : public IniMgrRegistryTest, public testing::WithParamInterface<DwordCase> {};

// Saves the variable, starts the unit afresh and reads the value back into a
// new variable whose default would show if the read failed.
template <typename T>
std::int64_t SaveThenRead(const DwordCase& c, const std::function<void()>& restart) {
    T variable = static_cast<T>(c.written);
    IniMgr::RegisterSetting("Kinds", c.name, c.kindFlags, &variable, &variable, 0);
    IniMgr::SaveAllSettings();
    restart();
    T readBack = 0;
    const T fallback = static_cast<T>(99);
    IniMgr::RegisterSetting("Kinds", c.name, c.kindFlags, &readBack, &fallback, 0);
    return static_cast<std::int64_t>(readBack);
}

TEST_P(DwordKinds, StoreTheNumberAndReadItBack) {
    const DwordCase& c = GetParam();
    SetUpStorage(true);
    const std::function<void()> restart = [this] {
        IniMgr::Start();
        SetUpStorage(true);
    };
    std::int64_t readBack = 0;
    switch (c.kindFlags & IniMgr::kKindMask) {
        case IniMgr::ikInt8: readBack = SaveThenRead<std::int8_t>(c, restart); break;
        case IniMgr::ikUInt8:
        case IniMgr::ikBool8: readBack = SaveThenRead<std::uint8_t>(c, restart); break;
        case IniMgr::ikUInt16: readBack = SaveThenRead<std::uint16_t>(c, restart); break;
        default: readBack = SaveThenRead<std::int32_t>(c, restart); break;
    }
    const StoredValue stored = Named(base + "\\Windrake\\Kinds", c.name);
    ASSERT_EQ(stored.result, ERROR_SUCCESS);
    EXPECT_EQ(stored.type, REG_DWORD);
    EXPECT_EQ(stored.Dword(), c.stored);
    EXPECT_EQ(readBack, c.readBack);
}

INSTANTIATE_TEST_SUITE_P(
    NamedValues, DwordKinds,
    testing::Values(
        DwordCase{"Bool32True", IniMgr::ikBool32, -1, 1, -1},
        DwordCase{"Bool8True", IniMgr::ikBool8, 1, 1, 1},
        DwordCase{"Bool8False", IniMgr::ikBool8, 0, 0, 0},
        DwordCase{"Int32Negative", IniMgr::ikInt32, -5, 0xFFFFFFFBu, -5},
        DwordCase{"IntLargest", IniMgr::ikInt, 2147483647, 0x7FFFFFFFu, 2147483647},
        DwordCase{"Int8Negative", IniMgr::ikInt8, -1, 0xFFFFFFFFu, -1},
        DwordCase{"UInt16Largest", IniMgr::ikUInt16, 65535, 65535u, 65535},
        DwordCase{"UInt8Largest", IniMgr::ikUInt8, 255, 255u, 255},
        // Hex integers travel as the same number, never as a conversion error.
        DwordCase{"HexInt8", IniMgr::ikInt8 | IniMgr::ifHex, -1, 0xFFFFFFFFu, -1},
        DwordCase{"HexInt8Positive", IniMgr::ikInt8 | IniMgr::ifHex, 0x7F, 0x7Fu, 0x7F},
        DwordCase{"HexInt32", IniMgr::ikInt32 | IniMgr::ifHex, -2, 0xFFFFFFFEu, -2},
        DwordCase{"HexIntDigitsOnly", IniMgr::ikInt | IniMgr::ifHex, 0x10, 0x10u, 0x10},
        DwordCase{"HexUInt16", IniMgr::ikUInt16 | IniMgr::ifHex, 0xABCD, 0xABCDu, 0xABCD},
        DwordCase{"HexUInt8", IniMgr::ikUInt8 | IniMgr::ifHex, 0xFE, 0xFEu, 0xFE}),
    [](const testing::TestParamInfo<DwordCase>& param) { return std::string(param.param.name); });

TEST_F(IniMgrRegistryTest, StoredDwordsReadWithoutRangeCheck) {
    SetUpStorage(true);
    PutDword(parameters, "Small", 300);
    PutDword(parameters, "Flag", 2);
    std::uint8_t small = 0;
    std::uint8_t flag = 1;
    IniMgr::RegisterSetting("Parameters", "Small", IniMgr::ikUInt8, &small, &small, 0);
    IniMgr::RegisterSetting("Parameters", "Flag", IniMgr::ikBool8, &flag, &flag, 0);
    EXPECT_EQ(small, 44);  // the low byte
    EXPECT_EQ(flag, 0);    // only 1 is true
}

TEST_F(IniMgrRegistryTest, AStoredTypeOtherThanTheKindsReadsAsNotFoundAndIsReplaced) {
    SetUpStorage(true);
    PutText(parameters, "Capacity", "12");           // fits a DWORD's four bytes
    PutText(parameters, "Language", "12345678");     // does not
    PutDword(parameters, "Diameter", 7);             // a number where text belongs
    Parameters values;
    values.Declare();
    EXPECT_EQ(values.capacity, 100);
    EXPECT_EQ(values.language, 0);
    EXPECT_EQ(values.diameter, 0.4);

    IniMgr::SaveAllSettings();
    EXPECT_EQ(Named(parameters, "Capacity").type, REG_DWORD);
    EXPECT_EQ(Named(parameters, "Capacity").Dword(), 100u);
    EXPECT_EQ(Named(parameters, "Diameter").type, REG_SZ);
}

// The legacy layout keeps every kind as text in a key's unnamed value; a
// number stored there instead reads as not found, as a mistyped named value
// does, whatever its bytes would spell.
TEST_F(IniMgrRegistryTest, ANumberWhereTheLegacyLayoutKeepsTextReadsAsNotFoundAndIsReplaced) {
    SetUpStorage(false);
    PutNamed(parameters + "\\Language", nullptr, REG_DWORD, "1\0\0\0", 4);
    PutNamed(parameters + "\\Capacity", nullptr, REG_DWORD, "\x31\0\0\0", 4);  // the text "1"
    PutNamed(parameters + "\\Diameter", nullptr, REG_BINARY, "0.5", 3);
    Parameters values;
    values.Declare();
    EXPECT_EQ(values.language, 0);
    EXPECT_EQ(values.capacity, 100);
    EXPECT_EQ(values.diameter, 0.4);

    IniMgr::SaveAllSettings();
    EXPECT_EQ(Unnamed(parameters + "\\Capacity"), "100");
    EXPECT_EQ(Unnamed(parameters + "\\Diameter"), " 4.00000000000000E-0001");
}

TEST_F(IniMgrRegistryTest, AStoredTextLongerThanTheReadBufferIsReadCut) {
    const std::string longText(20000, 'x');
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named values" : "legacy");
        IniMgr::Start();
        SetUpStorage(named);
        if (named) {
            PutText(parameters, "Notes", longText);
        } else {
            KeyHolder key;
            ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, (parameters + "\\Notes").c_str(), key.Out()),
                      ERROR_SUCCESS);
            ASSERT_EQ(RegSetValueA(key.Get(), nullptr, REG_SZ, longText.c_str(),
                                   static_cast<DWORD>(longText.size())),
                      ERROR_SUCCESS);
        }
        std::string notes = "default";
        IniMgr::RegisterSetting("Parameters", "Notes", IniMgr::ikText, &notes, &notes, 0);
        EXPECT_EQ(notes, std::string(16383, 'x'));

        char buffer[11] = "default";
        IniMgr::RegisterSetting("Parameters", "Notes", IniMgr::ikCharBuffer | IniMgr::ifReadOnce,
                                buffer, buffer, 10);
        EXPECT_STREQ(buffer, "xxxxxxxxxx");
    }
}

TEST_F(IniMgrRegistryTest, TheNotFoundMarkStoredAsTextReadsAsNotFound) {
    SetUpStorage(true);
    PutText(parameters, "Notes", "=====");
    std::string notes = "kept";
    IniMgr::RegisterSetting("Parameters", "Notes", IniMgr::ikText, &notes, &notes, 0);
    EXPECT_EQ(notes, "kept");
}

TEST_F(IniMgrRegistryTest, KeyPathsAreBuiltFromBaseNameSectionAndKey) {
    IniMgr::SetRegistryBase(IniMgr::RegistryRootKey::CurrentUser, "Software\\Orvel");
    IniMgr::SetApplicationName("Windrake");
    IniMgr::SettingDescriptor descriptor;
    descriptor.Section = "Parameters";
    descriptor.Key = "Language";
    IniMgr::UseNamedValues = true;
    EXPECT_EQ(IniMgr::BuildKeyPath(descriptor), "Software\\Orvel\\Windrake\\Parameters");
    IniMgr::UseNamedValues = false;
    EXPECT_EQ(IniMgr::BuildKeyPath(descriptor), "Software\\Orvel\\Windrake\\Parameters\\Language");
}

TEST(RegistryValueType, IntegersAndBooleansAreDwordsTheRestText) {
    for (const std::uint16_t kind : {IniMgr::ikInt, IniMgr::ikInt8, IniMgr::ikInt32, IniMgr::ikUInt16,
                                     IniMgr::ikUInt8, IniMgr::ikBool32, IniMgr::ikBool8}) {
        EXPECT_EQ(IniMgr::RegistryValueType(kind), REG_DWORD) << kind;
    }
    for (const std::uint16_t kind : {IniMgr::ikCharBuffer, IniMgr::ikShortText, IniMgr::ikText,
                                     IniMgr::ikReal, IniMgr::ikFloat32, IniMgr::ikFloat64}) {
        EXPECT_EQ(IniMgr::RegistryValueType(kind), REG_SZ) << kind;
    }
}

}  // namespace
