// TForm1's handlers without any toolkit: the calculation handlers, the
// language, the close button and the window-menu command, each against a fake
// of the controls. What the settings store sees is in
// persisted_parameters_test.cpp.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "calc/errors.h"
#include "fake_controls.h"
#include "tests/start_up_table.h"
#include "window/main_form_behaviour.h"

namespace {

using windrake::window::CommandRoute;
using windrake::window::MainFormBehaviour;
using windrake::window::SystemCommand;
using windrake::window::Control;
using windrake::window::testing::FakeControls;

using Rows = std::vector<std::string>;

// "0.40" and 100 as a list shows them: label, TAB, capacity.
std::string Row(const char* label, const char* capacity) {
    // Builds one list line as the fake stores it, label first and capacity second, joined by a
    // single TAB, e.g. "0.05\t6400".
    return std::string(label) + "\t" + capacity;
}

// Turns label and capacity pairs into list lines in their given order, so expected tables read as
// plain figures.
Rows RowsOf(const std::vector<std::pair<const char*, const char*>>& rows) {
    Rows out;
    for (const auto& [label, capacity] : rows) out.push_back(Row(label, capacity));
    return out;
}

// The same two texts are expected both in the message box and from ErrorText, so each language's
// error is written once.
const char* const kEnglishError = "Error in the diameter or capacity value!";
const char* const kDanishError = "Fejl i diameter eller kapacitet!";

// Each test gets a fresh fake and form, so logs, messages and selections never carry over between
// tests.
class MainFormBehaviourTest : public ::testing::Test {
protected:
    // Declared before form on purpose: members are built in declaration order, and form takes a
    // reference to controls in its initializer.
    FakeControls controls;
    MainFormBehaviour form{controls};

    // Sets only the two edit texts and calls no handler, so a later click reads whatever was left
    // here.
    void Inputs(const char* capacity, const char* diameter) {
        controls.texts[Control::edKapacitet] = capacity;
        controls.texts[Control::edDiameter] = diameter;
    }
    void Calculate(const char* capacity, const char* diameter) {
        Inputs(capacity, diameter);
        form.btnCalculateClick();
    }
    // Sets the fake's selection before calling the handler, because lbMainClick reads the selected
    // row from the list.
    void SelectRow(int row) {
        controls.mainSelection = row;
        form.lbMainClick();
    }
};

// A fresh fixture with the start-up inputs must give exactly the shared start-up table, with no
// detail rows, no selection and no message.
TEST_F(MainFormBehaviourTest, CalculateFillsTheMainTableWithTheStartUpInputs) {
    form.ApplyLanguage();
    Calculate("100", "0.40");
    EXPECT_EQ(windrake::testing::StartUpLines(), controls.mainRows);
    EXPECT_TRUE(controls.detailRows.empty());
    EXPECT_EQ(-1, controls.mainSelection);
    EXPECT_TRUE(controls.messages.empty());
}

// The capacity text is C0 and the diameter text D0, never the other way
// round: the first rows of inputs whose figures only the exact order gives.
TEST_F(MainFormBehaviourTest, CalculateReadsEachTextForItsValue) {
    struct Case {
        const char* capacity;
        const char* diameter;
        Rows firstRows;
    };
    // The figures follow C0 times (D0 / d) squared, cut toward zero. For example, 100 at 0.40 and
    // d = 0.15 gives 711.1, shown as 711. A negative diameter is squared away, so "-0.40" gives
    // 6400. A negative capacity keeps its sign, with -711.1 shown as -711.
    const Case cases[] = {
        {"100", "0.54",
         RowsOf({{"0.05", "11664"}, {"0.10", "2916"}, {"0.15", "1296"}, {"0.20", "729"}})},
        {"250", "0.30", RowsOf({{"0.05", "8999"}, {"0.10", "2249"}, {"0.15", "1000"}})},
        {"100.5", "0.40", RowsOf({{"0.05", "6432"}, {"0.10", "1608"}, {"0.15", "714"}})},
        {"-100", "0.40", RowsOf({{"0.05", "-6400"}, {"0.10", "-1600"}, {"0.15", "-711"}})},
        {"100", "-0.40", RowsOf({{"0.05", "6400"}, {"0.10", "1600"}, {"0.15", "711"}})},
        {"0", "0.40", RowsOf({{"0.05", "0"}, {"0.10", "0"}})},
        {"100", "0", RowsOf({{"0.05", "0"}, {"0.10", "0"}})},
    };
    // The same fixture is reused across cases, so each Calculate must replace the whole table
    // rather than append to it.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.capacity) + " m at " + c.diameter + " mm");
        Calculate(c.capacity, c.diameter);
        // Checks the size first so the prefix copy below cannot run past the end of a short table.
        ASSERT_EQ(30u, controls.mainRows.size());
        const Rows first(controls.mainRows.begin(),
                         controls.mainRows.begin() + static_cast<long>(c.firstRows.size()));
        EXPECT_EQ(c.firstRows, first);
    }
}

TEST_F(MainFormBehaviourTest, RowSelectionFillsTheDetail) {
    struct Case {
        int row;
        Rows detail;
    };
    // Each detail spans the selected row's diameter ±0.05 in 0.01 steps. Row 7 (0.40) gives 0.35
    // to 0.45, eleven rows. Row 0 starts at 0.01, so it has ten rows. 0.03 shows 17777 from
    // 17777.8, which proves the figures are cut, not rounded.
    const Case cases[] = {
        {7, RowsOf({{"0.35", "130"}, {"0.36", "123"}, {"0.37", "116"}, {"0.38", "110"},
                    {"0.39", "105"}, {"0.40", "100"}, {"0.41", "95"}, {"0.42", "90"},
                    {"0.43", "86"}, {"0.44", "82"}, {"0.45", "79"}})},
        {0, RowsOf({{"0.01", "160000"}, {"0.02", "40000"}, {"0.03", "17777"}, {"0.04", "10000"},
                    {"0.05", "6400"}, {"0.06", "4444"}, {"0.07", "3265"}, {"0.08", "2500"},
                    {"0.09", "1975"}, {"0.10", "1600"}})},
        {19, RowsOf({{"0.95", "17"}, {"0.96", "17"}, {"0.97", "17"}, {"0.98", "16"},
                     {"0.99", "16"}, {"1.00", "16"}, {"1.01", "15"}, {"1.02", "15"},
                     {"1.03", "15"}, {"1.04", "14"}, {"1.05", "14"}})},
        {29, RowsOf({{"1.45", "7"}, {"1.46", "7"}, {"1.47", "7"}, {"1.48", "7"}, {"1.49", "7"},
                     {"1.50", "7"}, {"1.51", "7"}, {"1.52", "6"}, {"1.53", "6"}, {"1.54", "6"},
                     {"1.55", "6"}})},
    };
    Calculate("100", "0.40");
    // A copy is kept so each selection can be shown to leave the main table untouched.
    const Rows mainRows = controls.mainRows;
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        SelectRow(c.row);
        EXPECT_EQ(c.detail, controls.detailRows);
        EXPECT_EQ(mainRows, controls.mainRows);
        EXPECT_EQ(c.row, controls.mainSelection);
    }
}

TEST_F(MainFormBehaviourTest, DetailFollowsTheTextsAtTheClick) {
    Calculate("100", "0.40");
    const Rows mainRows = controls.mainRows;
    // The texts change after Calculate without a new Calculate. The detail must use 200 (0.35
    // gives 200 × 1.306 = 261), not the 100 the main table was built from.
    Inputs("200", "0.40");
    SelectRow(7);
    EXPECT_EQ(RowsOf({{"0.35", "261"}, {"0.36", "246"}, {"0.37", "233"}, {"0.38", "221"},
                      {"0.39", "210"}, {"0.40", "200"}, {"0.41", "190"}, {"0.42", "181"},
                      {"0.43", "173"}, {"0.44", "165"}, {"0.45", "158"}}),
              controls.detailRows);
    EXPECT_EQ(mainRows, controls.mainRows);
}

TEST_F(MainFormBehaviourTest, CalculateEmptiesBothListsFirst) {
    Calculate("100", "0.40");
    SelectRow(7);
    // Clearing the log makes indices 0 and 1 belong to the second Calculate alone.
    controls.log.clear();
    Calculate("100", "0.40");
    ASSERT_LE(2u, controls.log.size());
    EXPECT_EQ("clear lbMain", controls.log[0]);
    EXPECT_EQ("clear lbDetail", controls.log[1]);
    EXPECT_TRUE(controls.detailRows.empty());
    EXPECT_EQ(-1, controls.mainSelection);
}

// One message box in the current language, captioned "Windrake"; the lists
// it emptied stay empty and nothing else changes.
TEST_F(MainFormBehaviourTest, TextsThatDoNotParse) {
    struct Case {
        const char* capacity;
        const char* diameter;
        int language;
        const char* message;
    };
    // Only a plain dot-decimal number parses. A comma, an empty text, a trailing space or a unit
    // suffix each fails. Language -1 falls back to English.
    const Case cases[] = {
        {"100", "0,40", 0, kEnglishError}, {"100", "", 0, kEnglishError},
        {"", "0.40", 0, kEnglishError},    {"abc", "x", 0, kEnglishError},
        {"100", "0.40 ", 1, kDanishError}, {"100 m", "0.40", -1, kEnglishError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.capacity + "' '" + c.diameter + "'");
        // The language is applied before filling the lists, so the message below is in that
        // language.
        controls.SetItemIndex(Control::cbLanguage, c.language);
        form.ApplyLanguage();
        // Fills both lists first, so their emptiness afterwards is the failing Calculate's own
        // work.
        Calculate("100", "0.40");
        SelectRow(7);
        controls.messages.clear();
        Calculate(c.capacity, c.diameter);
        ASSERT_EQ(1u, controls.messages.size());
        EXPECT_EQ(c.message, controls.messages[0].text);
        EXPECT_EQ("Windrake", controls.messages[0].caption);
        EXPECT_TRUE(controls.mainRows.empty());
        EXPECT_TRUE(controls.detailRows.empty());
        // A failed parse must not rewrite the edits or the language drop-down.
        EXPECT_EQ(c.capacity, controls.Text(Control::edKapacitet));
        EXPECT_EQ(c.diameter, controls.Text(Control::edDiameter));
        EXPECT_EQ(c.language, controls.language);
    }
}

TEST_F(MainFormBehaviourTest, RowClickWithTextsThatDoNotParse) {
    form.ApplyLanguage();
    Calculate("100", "0.40");
    SelectRow(6);
    const Rows mainRows = controls.mainRows;
    // A comma diameter makes the row click fail its parse. The click still shows the message and
    // empties the detail, but keeps the main table and the new selection, 7.
    Inputs("100", "0,40");
    SelectRow(7);
    ASSERT_EQ(1u, controls.messages.size());
    EXPECT_EQ(kEnglishError, controls.messages[0].text);
    EXPECT_TRUE(controls.detailRows.empty());
    EXPECT_EQ(mainRows, controls.mainRows);
    EXPECT_EQ(7, controls.mainSelection);
}

// A screen reader hears the rows once they are all in, in the window's
// language; a Calculate that shows a message or ends in a fault, and a row
// selection, announce nothing.
TEST_F(MainFormBehaviourTest, CalculateAnnouncesTheRowsOnceFilled) {
    struct Case {
        int language;
        const char* capacity;
        Rows announced;
    };
    // An empty list means nothing may be announced. "x" fails its parse and shows a message.
    // "1e18" throws before the rows are all in.
    const Case cases[] = {
        {0, "100", {"30 rows"}},
        {1, "100", {"30 r\xE6kker"}},
        {0, "x", {}},
        {0, "1e18", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.capacity) + " in language " + std::to_string(c.language));
        controls.announcements.clear();
        controls.SetItemIndex(Control::cbLanguage, c.language);
        form.ApplyLanguage();
        Inputs(c.capacity, "0.40");
        // Only the "1e18" case throws here. Catching it lets the same loop check that nothing was
        // announced before the fault.
        try {
            form.btnCalculateClick();
        } catch (const windrake::EInvalidOp&) {
            // the front end's report; nothing may have been announced
        }
        EXPECT_EQ(c.announced, controls.announcements);
    }
    Calculate("100", "0.40");
    // The announcement is the last call on the controls, after every row is in.
    ASSERT_EQ("announce", controls.log.back());
    controls.announcements.clear();
    SelectRow(7);
    EXPECT_TRUE(controls.announcements.empty());
}

TEST_F(MainFormBehaviourTest, ClickWithNoRowSelectedOnlyEmptiesTheDetail) {
    form.ApplyLanguage();
    Calculate("100", "0.40");
    SelectRow(7);
    // The texts are unparseable on purpose. With selection -1 the click must not read them at all,
    // so no message appears.
    Inputs("x", "y");
    SelectRow(-1);
    EXPECT_TRUE(controls.detailRows.empty());
    EXPECT_EQ(30u, controls.mainRows.size());
    EXPECT_TRUE(controls.messages.empty());
}

// The fault leaves the handler (the front end reports it); no message box,
// and the list being filled stays empty.
TEST_F(MainFormBehaviourTest, ArithmeticFaultsLeaveTheHandler) {
    form.ApplyLanguage();
    // "1e18" makes the capacity step raise EInvalidOp. "1e400" is beyond a double and raises
    // EOverflow. Neither is turned into a message box.
    Inputs("1e18", "0.40");
    EXPECT_THROW(form.btnCalculateClick(), windrake::EInvalidOp);
    Inputs("100", "1e400");
    EXPECT_THROW(form.btnCalculateClick(), windrake::EOverflow);
    EXPECT_TRUE(controls.mainRows.empty());
    EXPECT_TRUE(controls.detailRows.empty());
    EXPECT_TRUE(controls.messages.empty());

    Calculate("100", "0.40");
    Inputs("1e18", "0.40");
    // Sets the selection directly and calls lbMainClick itself, because the helper SelectRow would
    // hide the throw from EXPECT_THROW.
    controls.mainSelection = 0;
    EXPECT_THROW(form.lbMainClick(), windrake::EInvalidOp);
    EXPECT_TRUE(controls.detailRows.empty());
    EXPECT_EQ(30u, controls.mainRows.size());
    EXPECT_TRUE(controls.messages.empty());
}

TEST_F(MainFormBehaviourTest, LanguageTexts) {
    struct Case {
        int index;
        const char* capacity;
        const char* diameter;
        const char* calculate;
        const char* heading;
        const char* language;
        const char* error;
        const char* mainDescription;
        const char* detailDescription;
    };
    const Case english{0, "Enter line capacity (m):", "Enter line diameter (mm):", "&Calculate",
                       "Diameter,Capacity", "Language:", kEnglishError, "main table",
                       "detail table"};
    const Case danish{1, "Indtast linekapacitet (m):", "Indtast linediameter (mm):", "&Beregn",
                      "Diameter,Kapacitet", "Sprog:", kDanishError, "hovedtabel", "detaljetabel"};
    // Both an index of -1 and one just past the table must give the English texts.
    Case none = english;
    none.index = -1;
    Case other = english;
    other.index = static_cast<int>(windrake::kLanguages.size());  // beyond the table
    // Before any language is applied, ErrorText returns an empty string.
    EXPECT_TRUE(form.ErrorText().empty());
    // English comes again at the end, to show that a fallback leaves nothing behind.
    for (const Case& c : {english, danish, none, other, english}) {
        SCOPED_TRACE("index " + std::to_string(c.index));
        controls.language = c.index;  // as a front end whose drop-down holds it
        form.cbLanguageChange();
        EXPECT_EQ(c.capacity, controls.Text(Control::lbCapacity));
        EXPECT_EQ(c.diameter, controls.Text(Control::lbDiameter));
        EXPECT_EQ(c.calculate, controls.Text(Control::btnCalculate));
        EXPECT_EQ("E&xit", controls.Text(Control::btnClose));
        EXPECT_EQ(c.heading, controls.Text(Control::lbDiamCapa1));
        EXPECT_EQ(c.heading, controls.Text(Control::lbDiamCapa2));
        EXPECT_EQ(c.language, controls.Text(Control::lbLanguage));
        EXPECT_EQ(c.error, form.ErrorText());
        // Exactly two descriptions are expected, one for each list, so no other control may get
        // one.
        EXPECT_EQ((std::map<Control, std::string>{{Control::lbMain, c.mainDescription},
                                                  {Control::lbDetail, c.detailDescription}}),
                  controls.descriptions);
    }
}

// A third language is one more entry of the table, and its item index picks
// it; an index beyond the table is still English.
TEST(MainFormBehaviour, AThirdLanguage) {
    // The third entry starts as a copy of Danish. Only the item name, the capacity caption and the
    // error text are overridden.
    std::array<windrake::Language, 3> languages{windrake::kLanguages[0], windrake::kLanguages[1],
                                                windrake::kLanguages[1]};
    languages[2].item = "Norsk";
    languages[2].capacityCaption = "Skriv inn snorekapasitet (m):";
    languages[2].errorText = "Feil i diameter eller kapasitet!";
    FakeControls controls;
    // The fake's drop-down items are built from the same three-entry table the form is given, so
    // index 2 exists in both.
    controls.languageItems = FakeControls::LanguageItems(languages);
    MainFormBehaviour form(controls, languages);
    for (const auto& [index, caption, error] :
         {std::tuple{2, "Skriv inn snorekapasitet (m):", "Feil i diameter eller kapasitet!"},
          std::tuple{1, "Indtast linekapacitet (m):", kDanishError},
          std::tuple{3, "Enter line capacity (m):", kEnglishError}}) {
        controls.SetItemIndex(Control::cbLanguage, index);
        form.cbLanguageChange();
        EXPECT_EQ(caption, controls.Text(Control::lbCapacity)) << index;
        EXPECT_EQ(error, form.ErrorText()) << index;
    }
}

// Each control's user event runs the handler bound to it, and no other; the
// other controls' events do nothing.
TEST_F(MainFormBehaviourTest, EachControlsEventReachesItsHandler) {
    form.ApplyLanguage();
    Inputs("100", "0.40");
    form.ControlEvent(Control::btnCalculate);
    EXPECT_EQ(30u, controls.mainRows.size());
    controls.mainSelection = 7;
    form.ControlEvent(Control::lbMain);
    EXPECT_EQ(11u, controls.detailRows.size());
    controls.language = 1;
    form.ControlEvent(Control::cbLanguage);
    EXPECT_EQ("Sprog:", controls.Text(Control::lbLanguage));

    // The snapshot is taken after the three bound events, so the comparison below covers only the
    // events that have no handler.
    const FakeControls before = controls;
    for (const Control control : {Control::lbCapacity, Control::edKapacitet, Control::lbDetail,
                                  Control::lbDiamCapa1, Control::btnAddLayer}) {
        // Includes btnAddLayer, so a layer button with no handler on the desktop must do nothing.
        form.ControlEvent(control);
    }
    EXPECT_EQ(before.log, controls.log);
    EXPECT_EQ(before.mainRows, controls.mainRows);
    EXPECT_TRUE(controls.messages.empty());
    EXPECT_EQ(0, controls.closes);
    // Close is checked last because it is the only event left that changes the counter.
    form.ControlEvent(Control::btnClose);
    EXPECT_EQ(1, controls.closes);
}

// lbDiamCapa2 follows lbDiamCapa1, which it copies.
TEST_F(MainFormBehaviourTest, CaptionsAreSetInTheirOrder) {
    form.ApplyLanguage();
    // A fresh fixture's log holds only the seven caption writes, so the whole log can be compared.
    const std::vector<std::string> order(controls.log.begin(), controls.log.end());
    EXPECT_EQ((std::vector<std::string>{"set lbCapacity", "set lbDiameter", "set btnCalculate",
                                        "set btnClose", "set lbDiamCapa1", "set lbDiamCapa2",
                                        "set lbLanguage"}),
              order);
}

TEST_F(MainFormBehaviourTest, LanguageChangeLeavesListsAndEdits) {
    form.ApplyLanguage();
    Calculate("100", "0.40");
    SelectRow(7);
    // The snapshot includes the selection, so switching language is shown to rebuild no list and
    // touch no edit.
    const FakeControls before = controls;
    controls.language = 1;
    form.cbLanguageChange();
    EXPECT_EQ(before.mainRows, controls.mainRows);
    EXPECT_EQ(before.detailRows, controls.detailRows);
    EXPECT_EQ(before.Text(Control::edKapacitet), controls.Text(Control::edKapacitet));
    EXPECT_EQ(before.Text(Control::edDiameter), controls.Text(Control::edDiameter));
    EXPECT_EQ(7, controls.mainSelection);
}

TEST_F(MainFormBehaviourTest, ExitClosesThroughThePlatform) {
    // Exit goes only through the platform close counted by the fake, with no other state involved.
    form.btnCloseClick();
    EXPECT_EQ(1, controls.closes);
}

// Only the low 16 bits name the About command; every other command is the
// platform's, Close and Minimize among them.
TEST_F(MainFormBehaviourTest, SystemCommands) {
    struct Case {
        SystemCommand command;
        CommandRoute route;
    };
    // The low 16 bits decide. 0x10064 and 0xFFFF0064 both end in 0x0064 (100) and are handled.
    // 0x164 ends in 0x0164 (356) and is passed on, as is 101.
    const Case cases[] = {
        {100, CommandRoute::Handled},     {0x10064, CommandRoute::Handled},
        {0xFFFF0064, CommandRoute::Handled}, {0xF020, CommandRoute::PassOn},
        {0xF060, CommandRoute::PassOn},   {0xF010, CommandRoute::PassOn},
        {101, CommandRoute::PassOn},      {0x164, CommandRoute::PassOn},
    };
    // Counts the handled cases so far; each handled command must open exactly one About box, and a
    // command passed on opens none.
    int boxes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(c.route, form.RouteSystemCommand(c.command));
        if (c.route == CommandRoute::Handled) ++boxes;
        EXPECT_EQ(boxes, controls.aboutBoxes);
    }
    // Passing a command on must never close the window from inside the form.
    EXPECT_EQ(0, controls.closes);
}

}  // namespace
