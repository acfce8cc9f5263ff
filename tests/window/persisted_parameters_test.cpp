// The language, capacity and diameter from one run to the next: each test
// runs the program's life in turn (settings unit started, FormCreate, the
// user's inputs, FormCloseQuery, settings unit shut down) over a store of its
// own, and reads the named values another program would find there.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "fake_controls.h"
#include "fake_layers.h"
#include "platform/win32_api.h"
#include "settings/IniMgr.h"
#include "tests/support/registry_area.h"
#include "window/main_form_behaviour.h"
#include "window/persisted_parameters.h"

namespace {

namespace IniMgr = windrake::IniMgr;
using windrake::window::MainFormBehaviour;
using windrake::window::Control;
using windrake::window::DropDownItem;
using windrake::window::testing::FakeControls;

const char* const kParametersKey = "Software\\Orvel\\Windrake\\Parameters";

struct Stored {
    DWORD type;
    std::uint32_t dword;
    std::string text;
    bool operator==(const Stored&) const = default;
    friend void PrintTo(const Stored& value, std::ostream* out) {
        if (value.type == REG_DWORD) {
            *out << "REG_DWORD " << value.dword;
        } else {
            *out << "type " << value.type << " \"" << value.text << "\"";
        }
    }
};

Stored Dword(std::uint32_t value) { return {REG_DWORD, value, {}}; }
Stored Text(const char* text) { return {REG_SZ, 0, text}; }

std::optional<Stored> Read(const char* name) {
    KeyHolder key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kParametersKey, 0, KEY_READ, key.Out()) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    DWORD type = REG_NONE;
    BYTE data[256] = {};
    DWORD size = sizeof data - 1;
    if (RegQueryValueExA(key.Get(), name, nullptr, &type, data, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    if (type == REG_DWORD) {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | data[i];
        return Dword(value);
    }
    return Stored{type, 0, reinterpret_cast<const char*>(data)};
}

void Put(const char* name, const Stored& value) {
    KeyHolder key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kParametersKey, 0, nullptr,
                                             REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                                             key.Out(), nullptr));
    if (value.type == REG_DWORD) {
        const BYTE bytes[4] = {static_cast<BYTE>(value.dword), static_cast<BYTE>(value.dword >> 8),
                               static_cast<BYTE>(value.dword >> 16),
                               static_cast<BYTE>(value.dword >> 24)};
        ASSERT_EQ(ERROR_SUCCESS, RegSetValueExA(key.Get(), name, 0, REG_DWORD, bytes, 4));
    } else {
        ASSERT_EQ(ERROR_SUCCESS,
                  RegSetValueExA(key.Get(), name, 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(value.text.c_str()),
                                 static_cast<DWORD>(value.text.size() + 1)));
    }
}

void RemoveProgramKey() {
#ifdef _WIN32
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Orvel");
#endif
}

// What the user leaves in the window; nullptr leaves a text as shown, and a
// language of -2 leaves the drop-down as it is.
struct Typed {
    const char* capacity = nullptr;
    const char* diameter = nullptr;
    int language = -2;
};

// What the window shows right after FormCreate.
struct Shown {
    int language;
    std::string capacity;
    std::string diameter;
    std::string capacityCaption;
};

const char* const kEnglishCaption = "Enter line capacity (m):";
const char* const kDanishCaption = "Indtast linekapacitet (m):";
const char* const kFourTenths = " 4.00000000000000E-0001";

class PersistedParametersTest : public ::testing::Test {
protected:
    // Off Windows a store of its own; on Windows the real key, removed
    // before and after.
    std::optional<RegistryArea> area{std::in_place};
    std::optional<FakeControls> controls;
    std::optional<MainFormBehaviour> form;
    // Given to the window at its start when set, as the browser edition does.
    windrake::window::testing::FakeLayers* layers = nullptr;

    PersistedParametersTest() { RemoveProgramKey(); }
    ~PersistedParametersTest() override {
        if (form) EndProgram();
        RemoveProgramKey();
    }

    // A first run again.
    void ForgetStore() {
        area.reset();
        RemoveProgramKey();
        area.emplace();
    }
    void StartProgram() {
        IniMgr::Start();
        controls.emplace();
        form.emplace(*controls);
        form->SetLayerSource(layers);
        form->FormCreate();
    }
    void Leave(const Typed& typed) {
        if (typed.capacity) controls->texts[Control::edKapacitet] = typed.capacity;
        if (typed.diameter) controls->texts[Control::edDiameter] = typed.diameter;
        if (typed.language != -2) controls->language = typed.language;
    }
    void Close() {
        bool canClose = false;
        form->FormCloseQuery(canClose);
        EXPECT_TRUE(canClose);
    }
    void EndProgram() {
        form.reset();
        controls.reset();
        IniMgr::Shutdown();
    }
    Shown Showing() const {
        return {controls->language, controls->Text(Control::edKapacitet),
                controls->Text(Control::edDiameter), controls->Text(Control::lbCapacity)};
    }
    void ExpectShown(const Shown& expected) const {
        const Shown shown = Showing();
        EXPECT_EQ(expected.language, shown.language);
        EXPECT_EQ(expected.capacity, shown.capacity);
        EXPECT_EQ(expected.diameter, shown.diameter);
        EXPECT_EQ(expected.capacityCaption, shown.capacityCaption);
    }
    void ExpectStored(const Stored& language, const Stored& capacity, const Stored& diameter) {
        EXPECT_EQ(language, Read("Language"));
        EXPECT_EQ(capacity, Read("Capacity"));
        EXPECT_EQ(diameter, Read("Diameter"));
    }
};

TEST_F(PersistedParametersTest, FirstRunThenRestart) {
    StartProgram();
    ExpectShown({0, "100", "0.40", kEnglishCaption});
    EXPECT_FALSE(Read("Language"));  // nothing is written while the program runs
    Close();
    EXPECT_FALSE(Read("Language"));
    EndProgram();
    ExpectStored(Dword(0), Dword(100), Text(kFourTenths));
    StartProgram();
    ExpectShown({0, "100", "0.40", kEnglishCaption});
}

// The window's start: the drop-down's languages first, each its own name in
// its own language, the stored values shown, the separator before the
// language and the About item after it, at their positions.
TEST_F(PersistedParametersTest, CreationOrderAndWindowMenu) {
    StartProgram();
    const std::vector<std::string>& log = controls->log;
    ASSERT_EQ(12u, log.size());
    EXPECT_EQ("items cbLanguage", log[0]);
    EXPECT_EQ("set edKapacitet", log[1]);
    EXPECT_EQ("set edDiameter", log[2]);
    EXPECT_EQ("separator 7", log[3]);
    EXPECT_EQ("set lbCapacity", log[4]);
    EXPECT_EQ("item 8", log[11]);
    const std::vector<DropDownItem>& items = controls->languageItems;
    ASSERT_EQ(windrake::kLanguages.size(), items.size());
    EXPECT_EQ((DropDownItem{"English", "en"}), items[0]);
    EXPECT_EQ((DropDownItem{"Dansk", "da"}), items[1]);
    ASSERT_EQ(2u, controls->menu.size());
    EXPECT_TRUE(controls->menu[0].separator);
    EXPECT_FALSE(controls->menu[1].separator);
    EXPECT_EQ(100u, controls->menu[1].command);
    EXPECT_EQ("&About Windrake...", controls->menu[1].text);
    EXPECT_TRUE(controls->mainRows.empty());
    EXPECT_TRUE(controls->detailRows.empty());
}

// From the values stored before a start to what the window shows, from what
// the user leaves in it to what is stored after the end, and what the next
// start shows.
TEST_F(PersistedParametersTest, StoredShownAndSaved) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, Stored>> before;
        Shown shown;
        Typed typed;
        Stored language;
        Stored capacity;
        Stored diameter;
        Shown next;
    };
    const Stored twoFifths = Text(" 4.00000000000000E-0001");
    const Stored quarter = Text(" 2.50000000000000E-0001");
    const Shown usual{0, "100", "0.40", kEnglishCaption};
    const std::string kThirdCaption(windrake::kLanguages.at(2).capacityCaption);
    const auto beyond = static_cast<std::uint32_t>(windrake::kLanguages.size());
    const Case cases[] = {
        {"Danish", {{"Language", Dword(1)}, {"Capacity", Dword(250)}, {"Diameter", Text("0.30")}},
         {1, "250", "0.30", kDanishCaption}, {}, Dword(1), Dword(250),
         Text(" 3.00000000000000E-0001"), {1, "250", "0.30", kDanishCaption}},
        // The third language of the table; before there were more than two,
        // a stored 2 opened English.
        {"language 2", {{"Language", Dword(2)}}, {2, "100", "0.40", kThirdCaption}, {}, Dword(2),
         Dword(100), twoFifths, {2, "100", "0.40", kThirdCaption}},
        {"language beyond the table selects nothing and stores -1", {{"Language", Dword(beyond)}},
         {-1, "100", "0.40", kEnglishCaption}, {}, Dword(0xFFFFFFFF), Dword(100), twoFifths,
         {-1, "100", "0.40", kEnglishCaption}},
        {"capacity 0", {{"Capacity", Dword(0)}}, {0, "0", "0.40", kEnglishCaption}, {},
         Dword(0), Dword(0), twoFifths, {0, "0", "0.40", kEnglishCaption}},
        {"negative capacity typed", {}, usual, {"-5"}, Dword(0), Dword(0xFFFFFFFB), twoFifths,
         {0, "-5", "0.40", kEnglishCaption}},
        {"0.333 shown and stored with two decimals", {{"Diameter", Text("0.333")}},
         {0, "100", "0.33", kEnglishCaption}, {}, Dword(0), Dword(100),
         Text(" 3.30000000000000E-0001"), {0, "100", "0.33", kEnglishCaption}},
        // A stored text that does not parse leaves what its parse got.
        {"stored diameter abc", {{"Diameter", Text("abc")}}, {0, "100", "0.00", kEnglishCaption},
         {}, Dword(0), Dword(100), Text(" 0.00000000000000E+0000"),
         {0, "100", "0.00", kEnglishCaption}},
        {"stored diameter with a comma", {{"Diameter", Text("0,40")}},
         {0, "100", "0.00", kEnglishCaption}, {}, Dword(0), Dword(100),
         Text(" 0.00000000000000E+0000"), {0, "100", "0.00", kEnglishCaption}},
        // A value the variable cannot hold, or of the wrong type, is not read
        // at all: the start value stays, and the end stores a sound one.
        {"stored diameter beyond a double",
         {{"Language", Dword(1)}, {"Capacity", Dword(300)}, {"Diameter", Text("1e400")}},
         {1, "300", "0.40", kDanishCaption}, {}, Dword(1), Dword(300), twoFifths,
         {1, "300", "0.40", kDanishCaption}},
        {"capacity stored as text", {{"Capacity", Text("250")}}, usual, {}, Dword(0), Dword(100),
         twoFifths, usual},
        // The calculation takes 150.5, the integer parse does not; it refuses
        // $C8, which the integer parse reads as hexadecimal.
        {"capacity 150.5", {{"Capacity", Dword(120)}}, {0, "120", "0.40", kEnglishCaption},
         {"150.5"}, Dword(0), Dword(120), twoFifths, {0, "120", "0.40", kEnglishCaption}},
        {"capacity $C8", {}, usual, {"$C8"}, Dword(0), Dword(200), twoFifths,
         {0, "200", "0.40", kEnglishCaption}},
        {"empty diameter", {{"Diameter", quarter}}, {0, "100", "0.25", kEnglishCaption},
         {nullptr, ""}, Dword(0), Dword(100), quarter, {0, "100", "0.25", kEnglishCaption}},
        {"diameter letters", {{"Diameter", quarter}}, {0, "100", "0.25", kEnglishCaption},
         {nullptr, "abc"}, Dword(0), Dword(100), quarter, {0, "100", "0.25", kEnglishCaption}},
        {"diameter with a comma", {{"Diameter", quarter}}, {0, "100", "0.25", kEnglishCaption},
         {nullptr, "0,40"}, Dword(0), Dword(100), quarter, {0, "100", "0.25", kEnglishCaption}},
        {"language kept when the inputs do not parse", {}, usual, {"x", "y", 1}, Dword(1),
         Dword(100), twoFifths, {1, "100", "0.40", kDanishCaption}},
        {"all three typed", {}, usual, {"250", "0.3", 1}, Dword(1), Dword(250),
         Text(" 3.00000000000000E-0001"), {1, "250", "0.30", kDanishCaption}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetStore();
        for (const auto& [name, value] : c.before) Put(name, value);
        StartProgram();
        ExpectShown(c.shown);
        Leave(c.typed);
        Close();
        EndProgram();
        ExpectStored(c.language, c.capacity, c.diameter);
        StartProgram();
        ExpectShown(c.next);
        EndProgram();
    }
}

// The overflow leaves FormCloseQuery after the language: the window stays
// open, and the next close, with the text corrected, stores all three.
TEST_F(PersistedParametersTest, DiameterBeyondTheDoubleRangeHoldsTheCloseUp) {
    StartProgram();
    Leave({"250", "1e400", 1});
    bool canClose = false;
    EXPECT_THROW(form->FormCloseQuery(canClose), windrake::EOverflow);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(1, windrake::window::ParamLanguage);
    EXPECT_EQ(100, windrake::window::ParamCapacity);
    EXPECT_EQ(0.4, windrake::window::ParamDiameter);
    Leave({nullptr, "0.3"});
    Close();
    EndProgram();
    ExpectStored(Dword(1), Dword(250), Text(" 3.00000000000000E-0001"));
}

// The desktop never has layers and writes no value for them; a front end
// with layers keeps them as typed, parsed or not, in one text value; a row
// left empty is no layer and is not kept.
TEST_F(PersistedParametersTest, LayersKeptOnlyWithALayerSource) {
    StartProgram();
    Close();
    EndProgram();
    EXPECT_FALSE(Read("Layers"));

    using windrake::window::LayerTexts;
    windrake::window::testing::FakeLayers shown;
    layers = &shown;
    StartProgram();
    EXPECT_EQ(1, shown.replacements);
    EXPECT_TRUE(shown.layers.empty());
    shown.layers = {{"", ""}, {"50", "0.40"}, {"abc", " 0,3 "}, {"", ""}, {"1\t2", ""}, {"", ""}};
    Close();
    EndProgram();
    EXPECT_EQ(Text("50\t0.40\tabc\t 0,3 \t1 2\t\t"), Read("Layers"));
    ExpectStored(Dword(0), Dword(100), Text(kFourTenths));

    shown.layers.clear();
    StartProgram();
    const std::vector<LayerTexts> expected = {{"50", "0.40"}, {"abc", " 0,3 "}, {"1 2", ""}};
    ASSERT_EQ(expected.size(), shown.layers.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].length, shown.layers[i].length);
        EXPECT_EQ(expected[i].diameter, shown.layers[i].diameter);
    }
    shown.layers.clear();
    Close();
    EndProgram();
    EXPECT_EQ(Text(""), Read("Layers"));
}

// More layers stored than a spool takes (a damaged or hostile store): the
// first ones are shown, a message in the window's language says why, and
// the close keeps those alone.
TEST_F(PersistedParametersTest, StoredLayersBeyondTheMostASpoolTakes) {
    std::string stored;
    std::string kept;
    for (int i = 1; i <= 25; ++i) {
        stored += std::to_string(i) + "\t0.3\t";
        if (i == 20) kept = stored;
    }
    Put("Language", Dword(1));
    Put("Layers", Text(stored.c_str()));
    windrake::window::testing::FakeLayers shown;
    layers = &shown;
    StartProgram();
    ASSERT_EQ(20u, shown.layers.size());
    EXPECT_EQ("20", shown.layers.back().length);
    ASSERT_EQ(1u, controls->messages.size());
    EXPECT_EQ("Windrake gemmer h\xF8jst 20 lag p\xE5 en spole.", controls->messages[0].text);
    Close();
    EndProgram();
    EXPECT_EQ(Text(kept.c_str()), Read("Layers"));
}

}  // namespace
