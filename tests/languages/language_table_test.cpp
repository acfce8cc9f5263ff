// The language of a drop-down item index, and what every language of the
// table must have: a name, a tag, and every text.

#include <gtest/gtest.h>

#include <string_view>

#include "languages/language_table.h"

namespace windrake {
namespace {

// The stored index: 0 English, 1 Danish, and English for every other value,
// nothing selected (−1) among them.
TEST(LanguageTable, ItemIndexSelectsTheLanguage) {
    struct Case {
        int index;
        std::string_view item;
    };
    const int beyond = static_cast<int>(kLanguages.size());
    const Case cases[] = {{0, "English"}, {1, "Dansk"}, {-1, "English"}, {beyond, "English"},
                          {-2147483647 - 1, "English"}, {2147483647, "English"}};
    for (const Case& c : cases) EXPECT_EQ(c.item, LanguageAt(kLanguages, c.index).item) << c.index;
}

// A text left out of a language would show as an empty caption.
TEST(LanguageTable, EveryLanguageHasEveryText) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.item);
        for (const std::string_view text :
             {language.item, language.tag, language.capacityCaption, language.diameterCaption,
              language.calculateCaption, language.closeCaption, language.columnHeading,
              language.languageCaption, language.errorText, language.mainTableDescription,
              language.detailTableDescription, language.chartDiameterAxis,
              language.chartCapacityAxis, language.helpCaption, language.helpText,
              language.layersCaption, language.layerLengthCaption, language.layerDiameterCaption,
              language.addLayerCaption, language.removeLayerCaption, language.layersNote,
              language.layersChangedNote, language.badLayerLength, language.badLayerDiameter,
              language.layerNumber, language.overfullSpool, language.tooManyLayers,
              language.tablesFilled}) {
            EXPECT_FALSE(text.empty());
        }
        for (const std::string_view message :
             {language.badLayerLength, language.badLayerDiameter, language.layerNumber,
              language.overfullSpool, language.tooManyLayers, language.tablesFilled}) {
            EXPECT_NE(std::string_view::npos, message.find("{}")) << message;
        }
    }
}

}  // namespace
}  // namespace windrake
