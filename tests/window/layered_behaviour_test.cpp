// The handlers with line already on the spool: the tables of what still fits,
// and a layer that does not parse or layers that overfill the spool, each
// with one message in the window's language and nothing in the lists. How
// the layers are kept is in persisted_parameters_test.cpp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_controls.h"
#include "fake_layers.h"
#include "window/form_design.h"
#include "window/main_form_behaviour.h"

namespace {

using windrake::window::ControlName;
using windrake::window::LayerTexts;
using windrake::window::MainFormBehaviour;
using windrake::window::Control;
using windrake::window::testing::FakeControls;
using windrake::window::testing::FakeLayers;

class LayeredBehaviourTest : public ::testing::Test {
protected:
    FakeControls controls;
    FakeLayers layers;
    MainFormBehaviour form{controls};

    LayeredBehaviourTest() { form.SetLayerSource(&layers); }
};

// 100 m of 0.40; row 7 is 0.40 mm. 0.20 is half of 0.40 in binary too, so
// 20 m of it take exactly the room of 5 m of 0.40.
TEST_F(LayeredBehaviourTest, TablesOfWhatStillFits) {
    struct Case {
        std::vector<LayerTexts> layers;
        std::string row0;
        std::string row7;
    };
    const Case cases[] = {
        {{}, "0.05\t6400", "0.40\t100"},
        {{{"50", "0.40"}}, "0.05\t3200", "0.40\t50"},
        {{{"20", "0.20"}, {"30", "0.40"}}, "0.05\t4160", "0.40\t65"},
        {{{"100", "0.40"}}, "0.05\t0", "0.40\t0"},
        {{{" 0", "1.5"}}, "0.05\t6400", "0.40\t100"},
        // rows left empty are no layers
        {{{"", ""}, {"50", "0.40"}, {"", ""}}, "0.05\t3200", "0.40\t50"},
    };
    for (const Case& c : cases) {
        layers.layers = c.layers;
        form.btnCalculateClick();
        ASSERT_EQ(30u, controls.mainRows.size()) << c.row7;
        EXPECT_EQ(c.row0, controls.mainRows[0]);
        EXPECT_EQ(c.row7, controls.mainRows[7]);
        EXPECT_TRUE(controls.messages.empty());
    }
}

TEST_F(LayeredBehaviourTest, DetailRowsOnTheLayersAsTheyStandAtTheClick) {
    form.btnCalculateClick();
    controls.mainSelection = 7;
    layers.layers = {{"50", "0.40"}};
    form.lbMainClick();
    ASSERT_EQ(11u, controls.detailRows.size());
    EXPECT_EQ("0.40\t50", controls.detailRows[5]);
    EXPECT_EQ("0.40\t100", controls.mainRows[7]);  // the main table stays as calculated

    layers.layers = {{"50", "x"}};
    form.lbMainClick();
    EXPECT_TRUE(controls.detailRows.empty());
    EXPECT_EQ(1u, controls.messages.size());
}

TEST_F(LayeredBehaviourTest, BadLayersAndAnOverfullSpool) {
    // A good layer first: the message names the first bad one.
    struct Case {
        std::vector<LayerTexts> layers;
        const char* english;
        const char* danish;
    };
    const Case cases[] = {
        {{{"10", "0.40"}, {"", "0.40"}}, "Layer 2: The layer length '' is not a number of metres, 0 or more",
         "Lag 2: Lagets l\xE6ngde '' er ikke et antal meter, 0 eller mere"},
        {{{"10", "0.40"}, {"ten", "0.40"}}, "Layer 2: The layer length 'ten' is not a number of metres, 0 or more",
         "Lag 2: Lagets l\xE6ngde 'ten' er ikke et antal meter, 0 eller mere"},
        {{{"10", "0.40"}, {"-5", "0.40"}}, "Layer 2: The layer length '-5' is not a number of metres, 0 or more",
         "Lag 2: Lagets l\xE6ngde '-5' er ikke et antal meter, 0 eller mere"},
        {{{"10", "0.40"}, {"50", "0,40"}}, "Layer 2: The layer diameter '0,40' is not a number of millimetres above 0",
         "Lag 2: Lagets diameter '0,40' er ikke et antal millimeter over 0"},
        {{{"10", "0.40"}, {"50", "0"}}, "Layer 2: The layer diameter '0' is not a number of millimetres above 0",
         "Lag 2: Lagets diameter '0' er ikke et antal millimeter over 0"},
        // a row left empty is no layer, but keeps its number; two bad
        // texts: the length, entered first, is named
        {{{"", ""}, {"x", "y"}}, "Layer 2: The layer length 'x' is not a number of metres, 0 or more",
         "Lag 2: Lagets l\xE6ngde 'x' er ikke et antal meter, 0 eller mere"},
        {{{"10", "0.40"}, {"91", "0.40"}}, "The layers need 101 m of the rated line, more than the spool holds",
         "Lagene kr\xE6ver 101 m af den angivne line, mere end spolen rummer"},
    };
    for (const int language : {0, 1}) {
        controls.language = language;
        form.ApplyLanguage();
        for (const Case& c : cases) {
            controls.messages.clear();
            layers.layers = {};
            form.btnCalculateClick();
            ASSERT_EQ(30u, controls.mainRows.size());
            layers.layers = c.layers;
            form.btnCalculateClick();
            ASSERT_EQ(1u, controls.messages.size()) << c.english;
            EXPECT_EQ(language == 1 ? c.danish : c.english, controls.messages[0].text);
            EXPECT_EQ("Windrake", controls.messages[0].caption);
            EXPECT_TRUE(controls.mainRows.empty()) << c.english;
            EXPECT_TRUE(controls.detailRows.empty()) << c.english;
        }
    }
}

// The note above the lists says that the tables show what still fits, exactly
// while the main list holds rows built on layers; it and the page's own
// captions follow the language.
TEST_F(LayeredBehaviourTest, TheNoteAndThePageCaptionsFollowTheTables) {
    controls.pageControls = true;
    const auto note = [this] { return controls.Text(Control::layersNote); };
    form.ApplyLanguage();
    EXPECT_EQ("", note());
    EXPECT_EQ("Length (m)", controls.Text(Control::layerLengthCaption));

    layers.layers = {{"50", "0.40"}};
    form.btnCalculateClick();
    EXPECT_EQ("With layers on the spool, the tables show what still fits.", note());
    controls.language = 1;
    form.cbLanguageChange();
    EXPECT_EQ("Med lag p\xE5 spolen viser tabellerne, hvad der stadig er plads til.", note());
    EXPECT_EQ("L\xE6ngde (m)", controls.Text(Control::layerLengthCaption));
    EXPECT_EQ("Kapacitet (m)", controls.Text(Control::chartCapacityAxis));

    layers.layers = {{"50", "x"}};  // refused: the lists are empty
    form.btnCalculateClick();
    EXPECT_EQ("", note());
    layers.layers = {{"50", "0.40"}};
    form.btnCalculateClick();
    controls.texts[Control::edDiameter] = "x";  // the window's own error
    form.btnCalculateClick();
    EXPECT_EQ("", note());
    controls.texts[Control::edDiameter] = "0.40";
    layers.layers = {};  // the plain tables
    form.btnCalculateClick();
    EXPECT_EQ(30u, controls.mainRows.size());
    EXPECT_EQ("", note());
}

// Tables built on layers never outlive them: once the layers change (a row
// added or removed, a text typed), both lists are emptied and the note says
// to calculate again, in the window's language; plain tables go the same way
// once a layer comes. With no tables there is nothing to clear.
TEST_F(LayeredBehaviourTest, TablesAreClearedOnceTheirLayersChange) {
    controls.pageControls = true;
    const auto note = [this] { return controls.Text(Control::layersNote); };
    const std::string changed = "The layers changed: calculate again for the tables.";
    struct Case {
        std::vector<LayerTexts> before;
        Control event;
    };
    const Case cases[] = {
        {{{"50", "0.40"}}, Control::btnAddLayer},
        {{{"50", "0.40"}, {"20", "0.30"}}, Control::btnRemoveLayer},
        {{{"50", "0.40"}}, Control::edLayer},
        {{}, Control::btnAddLayer},
        {{}, Control::edLayer},
    };
    for (const Case& c : cases) {
        layers.layers = c.before;
        form.btnCalculateClick();
        controls.mainSelection = 7;
        form.lbMainClick();
        ASSERT_EQ(11u, controls.detailRows.size());
        form.ControlEvent(c.event);
        EXPECT_TRUE(controls.mainRows.empty()) << ControlName(c.event);
        EXPECT_TRUE(controls.detailRows.empty()) << ControlName(c.event);
        EXPECT_EQ(changed, note()) << ControlName(c.event);
    }
    controls.language = 1;
    form.cbLanguageChange();
    EXPECT_EQ("Lagene er \xE6ndret: beregn igen for at se tabellerne.", note());
    layers.layers = {{"50", "0.40"}};
    form.btnCalculateClick();
    EXPECT_EQ("Med lag p\xE5 spolen viser tabellerne, hvad der stadig er plads til.", note());

    controls.texts[Control::edDiameter] = "x";
    form.btnCalculateClick();
    controls.log.clear();
    form.ControlEvent(Control::edLayer);
    EXPECT_EQ("", note());
    EXPECT_TRUE(controls.log.empty());
    EXPECT_EQ(1u, controls.messages.size());
}

// "Add layer" adds an empty row after the others until the spool has the
// most layers it takes; then it adds none and says so, in the language.
TEST_F(LayeredBehaviourTest, ASpoolTakesAtMostTwentyLayers) {
    const char* const refusals[] = {"Windrake keeps at most 20 layers on a spool.",
                                    "Windrake gemmer h\xF8jst 20 lag p\xE5 en spole."};
    for (const int language : {0, 1}) {
        controls.language = language;
        form.ApplyLanguage();
        controls.messages.clear();
        layers.layers.assign(18, {"1", "0.30"});
        form.ControlEvent(Control::btnAddLayer);
        form.ControlEvent(Control::btnAddLayer);
        ASSERT_EQ(20u, layers.layers.size());
        EXPECT_EQ("", layers.layers.back().length);
        EXPECT_TRUE(controls.messages.empty());
        form.ControlEvent(Control::btnAddLayer);
        EXPECT_EQ(20u, layers.layers.size());
        ASSERT_EQ(1u, controls.messages.size());
        EXPECT_EQ(refusals[language], controls.messages[0].text);
        EXPECT_EQ("Windrake", controls.messages[0].caption);
    }
}

// The window's own input error comes first; the layers are not read then.
TEST_F(LayeredBehaviourTest, InputErrorBeforeTheLayers) {
    controls.language = 0;
    form.ApplyLanguage();
    controls.texts[Control::edDiameter] = "x";
    layers.layers = {{"", ""}};
    form.btnCalculateClick();
    ASSERT_EQ(1u, controls.messages.size());
    EXPECT_EQ(form.ErrorText(), controls.messages[0].text);
}

}  // namespace
