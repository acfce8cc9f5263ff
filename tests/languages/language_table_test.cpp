// The language of a drop-down item index, and what every language of the
// table must have: a name, a tag, and every text.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "languages/language_table.h"

namespace windrake {
namespace {

// The stored index: 0 English, 1 Danish, 2-6 the languages added after them
// in that order, and English for every other value, nothing selected (−1)
// among them. A number once given never changes its language.
TEST(LanguageTable, ItemIndexSelectsTheLanguage) {
    struct Case {
        int index;
        std::string_view item;
    };
    const int beyond = static_cast<int>(kLanguages.size());
    const Case cases[] = {{0, "English"},  {1, "Dansk"},  {2, "Deutsch"},    {3, "Svenska"},
                          {4, "Norsk"},    {5, "Suomi"},  {6, "Nederlands"}, {-1, "English"},
                          {beyond, "English"},
                          {-2147483647 - 1, "English"}, {2147483647, "English"}};
    for (const Case& c : cases) EXPECT_EQ(c.item, LanguageAt(kLanguages, c.index).item) << c.index;
}

// A text left out of a language would show as an empty caption.
TEST(LanguageTable, EveryLanguageHasEveryText) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.item);
        for (const LanguageField& field : kLanguageFields) {
            EXPECT_FALSE((language.*field.text).empty()) << field.name;
        }
        for (const std::string_view message :
             {language.badLayerLength, language.badLayerDiameter, language.layerNumber,
              language.overfullSpool, language.tooManyLayers, language.tablesFilled}) {
            EXPECT_NE(std::string_view::npos, message.find("{}")) << message;
        }
    }
}

// The window's access keys: each caption's letter after "&" ("&&" is a
// plain "&"), which must differ within a language, or Alt+X would no longer
// exit where Calculate took X.
TEST(LanguageTable, NoTwoCaptionsOfTheWindowShareAnAccessKey) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.item);
        std::string keys;
        for (const std::string_view caption :
             {language.capacityCaption, language.diameterCaption, language.calculateCaption,
              language.closeCaption, language.columnHeading, language.languageCaption}) {
            for (std::size_t at = caption.find('&');
                 at != std::string_view::npos && at + 1 < caption.size();
                 at = caption.find('&', at + 2)) {
                if (caption[at + 1] == '&') continue;
                const auto letter = static_cast<unsigned char>(caption[at + 1]);
                const char key = static_cast<char>(std::tolower(letter));
                EXPECT_EQ(std::string::npos, keys.find(key)) << caption;
                keys += key;
            }
        }
        EXPECT_EQ(2u, keys.size()) << "Calculate and Exit each have their key";
    }
}

}  // namespace
}  // namespace windrake
