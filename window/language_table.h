#pragma once
// The main window's built-in interface texts: one row per target, a Danish
// and an English column. No resource or translation file is involved.

#include <string_view>

namespace windrake::window {

struct LanguageText {
    std::string_view danish;
    std::string_view english;
};

struct LanguageTable {
    LanguageText capacityCaption;
    LanguageText diameterCaption;
    LanguageText calculateCaption;
    LanguageText closeCaption;
    LanguageText columnHeading;  // above both lists
    LanguageText languageCaption;
    LanguageText errorText;      // an input that does not parse
    // The browser edition's chart of the main table; the desktop windows
    // have no chart.
    LanguageText chartDiameterAxis;
    LanguageText chartCapacityAxis;
};

inline constexpr LanguageTable kLanguageTable{
    {"Indtast linekapacitet (m):", "Enter line capacity (m):"},
    {"Indtast linediameter (mm):", "Enter line diameter (mm):"},
    {"&Beregn", "&Calculate"},
    {"E&xit", "E&xit"},
    {"Diameter,Kapacitet", "Diameter,Capacity"},
    {"Sprog:", "Language:"},
    {"Fejl i diameter eller kapacitet!", "Error in the diameter or capacity value!"},
    {"Diameter (mm)", "Diameter (mm)"},
    {"Kapacitet (m)", "Capacity (m)"},
};

// The language is the drop-down's item index: 1 is Danish; 0, −1 (nothing
// selected) and any other value are English.
constexpr std::string_view InLanguage(const LanguageText& text, int itemIndex) {
    return itemIndex == 1 ? text.danish : text.english;
}

}  // namespace windrake::window
