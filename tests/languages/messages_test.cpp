// The layers' messages in each language: the text quoted exactly as typed,
// the metres as the refusal gives them.

#include <gtest/gtest.h>

#include <string>

#include "calc/extended.h"
#include "calc/input_values.h"
#include "languages/messages.h"

namespace windrake {
namespace {

const Language& kEnglish = kLanguages[0];
const Language& kDanish = kLanguages[1];

std::string RefusalOf(const std::string& length, const std::string& diameter,
                      const Language& language) {
    try {
        ParseSpoolLayer(length, diameter);
    } catch (const EBadLayer& refusal) {
        return BadLayerMessage(language, refusal);
    }
    return "accepted";
}

TEST(LayerMessages, QuoteTheTextAsTyped) {
    struct Case {
        const char* length;
        const char* diameter;
        const Language& language;
        const char* message;
    };
    const Case cases[] = {
        {"-5", "0.40", kEnglish, "The layer length '-5' is not a number of metres, 0 or more"},
        {"", "0.40", kEnglish, "The layer length '' is not a number of metres, 0 or more"},
        {"50", " 0,40", kEnglish, "The layer diameter ' 0,40' is not a number of millimetres above 0"},
        {"50", "0", kEnglish, "The layer diameter '0' is not a number of millimetres above 0"},
        // a "{}" typed is quoted, not filled in again
        {"{}", "0.40", kEnglish, "The layer length '{}' is not a number of metres, 0 or more"},
        {"-5", "0.40", kDanish, "Lagets l\xE6ngde '-5' er ikke et antal meter, 0 eller mere"},
        {"50", "0,40", kDanish, "Lagets diameter '0,40' er ikke et antal millimeter over 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.message, RefusalOf(c.length, c.diameter, c.language)) << c.length << c.diameter;
    }
}

TEST(LayerMessages, NameTheLayerByItsNumber) {
    const EBadLayer refusal(LayerField::Length, "x");
    EXPECT_EQ("Layer 12: The layer length 'x' is not a number of metres, 0 or more",
              BadLayerMessage(kEnglish, refusal, 12));
    EXPECT_EQ("Lag 2: Lagets l\xE6ngde 'x' er ikke et antal meter, 0 eller mere",
              BadLayerMessage(kDanish, refusal, 2));
}

TEST(LayerMessages, OverfullSpoolNamesTheMetresNeeded) {
    const EOverfullSpool refusal(Extended(100.25));
    EXPECT_EQ("The layers need 101 m of the rated line, more than the spool holds",
              OverfullSpoolMessage(kEnglish, refusal));
    EXPECT_EQ("Lagene kr\xE6ver 101 m af den angivne line, mere end spolen rummer",
              OverfullSpoolMessage(kDanish, refusal));
}

TEST(TablesFilled, NamesTheRowsInTheLanguage) {
    EXPECT_EQ("30 rows", TablesFilledMessage(kEnglish, 30));
    EXPECT_EQ("30 r\xE6kker", TablesFilledMessage(kDanish, 30));
}

}  // namespace
}  // namespace windrake
