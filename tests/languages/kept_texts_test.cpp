// The texts English and Danish had before they moved into the translators'
// files: what the table made from languages/po/ gives must be these bytes,
// so that a file's encoding, an escape or the making itself cannot change a
// caption, a message or a stored file's meaning.

#include <gtest/gtest.h>

#include <string_view>

#include "languages/language_table.h"

namespace windrake {
namespace {

struct KeptText {
    std::string_view field;
    std::string_view english;
    std::string_view danish;
};

// Windows-1252 bytes, as the table held them.
constexpr KeptText kKeptTexts[] = {
    {"item",
     "English",
     "Dansk"},
    {"tag",
     "en",
     "da"},
    {"capacityCaption",
     "Enter line capacity (m):",
     "Indtast linekapacitet (m):"},
    {"diameterCaption",
     "Enter line diameter (mm):",
     "Indtast linediameter (mm):"},
    {"calculateCaption",
     "&Calculate",
     "&Beregn"},
    {"closeCaption",
     "E&xit",
     "E&xit"},
    {"columnHeading",
     "Diameter,Capacity",
     "Diameter,Kapacitet"},
    {"languageCaption",
     "Language:",
     "Sprog:"},
    {"errorText",
     "Error in the diameter or capacity value!",
     "Fejl i diameter eller kapacitet!"},
    {"mainTableDescription",
     "main table",
     "hovedtabel"},
    {"detailTableDescription",
     "detail table",
     "detaljetabel"},
    {"chartDiameterAxis",
     "Diameter (mm)",
     "Diameter (mm)"},
    {"chartCapacityAxis",
     "Capacity (m)",
     "Kapacitet (m)"},
    {"helpCaption",
     "Help",
     "Hj\xE6lp"},
    {"helpText",
     "The tables show the whole metres that fit on the spool, never more: every figure is "
     "cut down to a whole metre, never rounded up.\n\n"
     "Where the exact answer is a whole number, the fixed arithmetic can land a hair below "
     "it and show one metre less: 250 m at 0.30 mm gives 8999 at 0.05 mm, and 100 m at 1.00 "
     "mm gives 9999 at 0.10 mm.\n\n"
     "Type \".\" as the decimal point, in every language: 0.40, not 0,40.\n\n"
     "Zero and negative values are taken as typed.\n\n"
     "A capacity with decimals, such as 100.5, is used for the tables but not kept for your "
     "next visit: only whole metres are kept.\n\n"
     "A diameter with three decimals, such as 0.128 (braid is often sold so), is used as "
     "typed, but your next visit shows and uses it with two: 0.13.\n\n"
     "How much backing goes under a length of braid? Enter the braid under \"Spool already "
     "holds\" as a layer (its metres and diameter), calculate, and read the row of the "
     "backing's diameter: that much backing fills the rest of the spool.\n\n"
     "A capacity in yards gives yards: every figure is in the unit you typed the capacity "
     "in.",
     "Tabellerne viser de hele meter, der er plads til p\xE5 spolen, aldrig flere: hvert "
     "tal sk\xE6res ned til hele meter og rundes aldrig op.\n\n"
     "Hvor det n\xF8jagtige svar er et helt tal, kan den faste regning lande en anelse "
     "under det og vise \xE9n meter mindre: 250 m ved 0.30 mm giver 8999 ved 0.05 mm, og "
     "100 m ved 1.00 mm giver 9999 ved 0.10 mm.\n\n"
     "Skriv \".\" som decimaltegn, ogs\xE5 p\xE5 dansk: 0.40, ikke 0,40.\n\n"
     "Nul og negative v\xE6rdier bruges, som de er skrevet.\n\n"
     "En kapacitet med decimaler, fx 100.5, bruges i tabellerne, men gemmes ikke til dit "
     "n\xE6ste bes\xF8g: kun hele meter gemmes.\n\n"
     "En diameter med tre decimaler, fx 0.128 (fletline s\xE6lges tit s\xE5" "dan), bruges, "
     "som den er skrevet, men ved dit n\xE6ste bes\xF8g vises og bruges den med to: "
     "0.13.\n\n"
     "Hvor meget bagline skal der under en l\xE6ngde fletline? Skriv fletlinen under "
     "\"Spolen har allerede\" som et lag (dens meter og diameter), beregn, og l\xE6s "
     "r\xE6kken med baglinens diameter: s\xE5 meget bagline fylder resten af spolen.\n\n"
     "En kapacitet i yards giver yards: alle tal er i den enhed, du skrev kapaciteten i."},
    {"layersCaption",
     "Spool already holds",
     "Spolen har allerede"},
    {"layerLengthCaption",
     "Length (m)",
     "L\xE6ngde (m)"},
    {"layerDiameterCaption",
     "Diameter (mm)",
     "Diameter (mm)"},
    {"addLayerCaption",
     "Add layer",
     "Tilf\xF8j lag"},
    {"removeLayerCaption",
     "Remove layer",
     "Fjern lag"},
    {"layersNote",
     "With layers on the spool, the tables show what still fits.",
     "Med lag p\xE5 spolen viser tabellerne, hvad der stadig er plads til."},
    {"layersChangedNote",
     "The layers changed: calculate again for the tables.",
     "Lagene er \xE6ndret: beregn igen for at se tabellerne."},
    {"badLayerLength",
     "The layer length '{}' is not a number of metres, 0 or more",
     "Lagets l\xE6ngde '{}' er ikke et antal meter, 0 eller mere"},
    {"badLayerDiameter",
     "The layer diameter '{}' is not a number of millimetres above 0",
     "Lagets diameter '{}' er ikke et antal millimeter over 0"},
    {"layerNumber",
     "Layer {}: ",
     "Lag {}: "},
    {"overfullSpool",
     "The layers need {} m of the rated line, more than the spool holds",
     "Lagene kr\xE6ver {} m af den angivne line, mere end spolen rummer"},
    {"tooManyLayers",
     "Windrake keeps at most {} layers on a spool.",
     "Windrake gemmer h\xF8jst {} lag p\xE5 en spole."},
    {"tablesFilled",
     "{} rows",
     "{} r\xE6kker"},
};

TEST(LanguageTexts, EnglishAndDanishAreTheBytesTheyWere) {
    ASSERT_LE(2u, kLanguages.size());
    for (const KeptText& kept : kKeptTexts) {
        SCOPED_TRACE(kept.field);
        const LanguageField* field = nullptr;
        for (const LanguageField& candidate : kLanguageFields) {
            if (candidate.name == kept.field) field = &candidate;
        }
        ASSERT_NE(nullptr, field);
        EXPECT_EQ(kept.english, kLanguages[0].*field->text);
        EXPECT_EQ(kept.danish, kLanguages[1].*field->text);
    }
}

}  // namespace
}  // namespace windrake
