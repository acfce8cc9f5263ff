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
    // The browser edition's entry of line already on the spool; "{}" stands
    // for the layer's text as typed, or the metres the layers need.
    LanguageText layersCaption;
    LanguageText layerLengthCaption;
    LanguageText layerDiameterCaption;
    LanguageText addLayerCaption;
    LanguageText removeLayerCaption;
    LanguageText layersNote;  // above the lists while there are layers
    LanguageText badLayerLength;
    LanguageText badLayerDiameter;
    LanguageText overfullSpool;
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
    {"Spolen har allerede", "Spool already holds"},
    {"L\xE6" "ngde (m)", "Length (m)"},
    {"Diameter (mm)", "Diameter (mm)"},
    {"Tilf\xF8" "j lag", "Add layer"},
    {"Fjern lag", "Remove layer"},
    {"Med lag p\xE5" " spolen viser tabellerne, hvad der stadig er plads til.",
     "With layers on the spool, the tables show what still fits."},
    {"Lagets l\xE6" "ngde '{}' er ikke et antal meter, 0 eller mere",
     "The layer length '{}' is not a number of metres, 0 or more"},
    {"Lagets diameter '{}' er ikke et antal millimeter over 0",
     "The layer diameter '{}' is not a number of millimetres above 0"},
    {"Lagene kr\xE6" "ver {} m af den angivne line, mere end spolen rummer",
     "The layers need {} m of the rated line, more than the spool holds"},
};

// The language is the drop-down's item index: 1 is Danish; 0, −1 (nothing
// selected) and any other value are English.
constexpr std::string_view InLanguage(const LanguageText& text, int itemIndex) {
    return itemIndex == 1 ? text.danish : text.english;
}

}  // namespace windrake::window
