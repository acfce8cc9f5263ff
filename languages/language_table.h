#pragma once
// The interface's built-in texts, one column per language: no resource or
// translation file is involved. A language is one entry of kLanguages, and
// its index there is the drop-down's item index that selects it, the number
// the settings keep (0 English, 1 Danish). Adding a language is adding an
// entry: the drop-down's items, its height and the page's options follow.
//
// Texts are single-byte texts in the Windows ANSI code page (1252). "&" in a
// caption marks the next letter as its access key; "{}" in a message stands
// for the value it names (languages/messages.h fills it in).

#include <array>
#include <span>
#include <string_view>

namespace windrake {

struct Language {
    std::string_view item;  // the drop-down's item: the language's own name
    std::string_view tag;   // its BCP 47 tag, which the page gives its texts

    // The window's captions and its message for an input that does not parse.
    std::string_view capacityCaption;
    std::string_view diameterCaption;
    std::string_view calculateCaption;
    std::string_view closeCaption;
    std::string_view columnHeading;  // above both lists
    std::string_view languageCaption;
    std::string_view errorText;
    // What a screen reader says of each list beyond its name, the heading
    // that both lists share; no one sees these.
    std::string_view mainTableDescription;
    std::string_view detailTableDescription;

    // The browser edition's chart of the main table, whose axis captions
    // also head the tables' two columns on a phone and on paper; the desktop
    // windows have neither.
    std::string_view chartDiameterAxis;
    std::string_view chartCapacityAxis;

    // The browser edition's help: its button (and the help box's caption)
    // and the text, its paragraphs apart by an empty line.
    std::string_view helpCaption;
    std::string_view helpText;

    // The browser edition's entry of line already on the spool, and the
    // messages of layers that cannot be used: "{}" is the layer's text as
    // typed, or the metres the layers need.
    std::string_view layersCaption;
    std::string_view layerLengthCaption;
    std::string_view layerDiameterCaption;
    std::string_view addLayerCaption;
    std::string_view removeLayerCaption;
    std::string_view layersNote;  // above the lists while they show what still fits
    // Above the emptied lists, once the layers their tables were built on
    // changed.
    std::string_view layersChangedNote;
    std::string_view badLayerLength;
    std::string_view badLayerDiameter;
    // Before a layer's message, naming the layer by its number from the
    // arbor: "{}" is that number.
    std::string_view layerNumber;
    std::string_view overfullSpool;
    // A layer more than the most a spool takes, added or stored: "{}" is
    // that number.
    std::string_view tooManyLayers;

    // What a screen reader says once Calculate has filled the tables, where
    // the focus stays in the edit the user typed in: "{}" is the main
    // table's number of rows.
    std::string_view tablesFilled;
};

inline constexpr std::array<Language, 2> kLanguages{{
    {
        .item = "English",
        .tag = "en",
        .capacityCaption = "Enter line capacity (m):",
        .diameterCaption = "Enter line diameter (mm):",
        .calculateCaption = "&Calculate",
        .closeCaption = "E&xit",
        .columnHeading = "Diameter,Capacity",
        .languageCaption = "Language:",
        .errorText = "Error in the diameter or capacity value!",
        .mainTableDescription = "main table",
        .detailTableDescription = "detail table",
        .chartDiameterAxis = "Diameter (mm)",
        .chartCapacityAxis = "Capacity (m)",
        .helpCaption = "Help",
        .helpText =
            "The tables show the whole metres that fit on the spool, never more: every figure is "
            "cut down to a whole metre, never rounded up.\n\n"
            "Where the exact answer is a whole number, the fixed arithmetic can land a hair below "
            "it and show one metre less: 250 m at 0.30 mm gives 8999 at 0.05 mm, and 100 m at "
            "1.00 mm gives 9999 at 0.10 mm.\n\n"
            "Type \".\" as the decimal point, in both languages: 0.40, not 0,40.\n\n"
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
        .layersCaption = "Spool already holds",
        .layerLengthCaption = "Length (m)",
        .layerDiameterCaption = "Diameter (mm)",
        .addLayerCaption = "Add layer",
        .removeLayerCaption = "Remove layer",
        .layersNote = "With layers on the spool, the tables show what still fits.",
        .layersChangedNote = "The layers changed: calculate again for the tables.",
        .badLayerLength = "The layer length '{}' is not a number of metres, 0 or more",
        .badLayerDiameter = "The layer diameter '{}' is not a number of millimetres above 0",
        .layerNumber = "Layer {}: ",
        .overfullSpool = "The layers need {} m of the rated line, more than the spool holds",
        .tooManyLayers = "Windrake keeps at most {} layers on a spool.",
        .tablesFilled = "{} rows",
    },
    {
        .item = "Dansk",
        .tag = "da",
        .capacityCaption = "Indtast linekapacitet (m):",
        .diameterCaption = "Indtast linediameter (mm):",
        .calculateCaption = "&Beregn",
        .closeCaption = "E&xit",
        .columnHeading = "Diameter,Kapacitet",
        .languageCaption = "Sprog:",
        .errorText = "Fejl i diameter eller kapacitet!",
        .mainTableDescription = "hovedtabel",
        .detailTableDescription = "detaljetabel",
        .chartDiameterAxis = "Diameter (mm)",
        .chartCapacityAxis = "Kapacitet (m)",
        .helpCaption = "Hj\xE6" "lp",
        .helpText =
            "Tabellerne viser de hele meter, der er plads til p\xE5" " spolen, aldrig flere: hvert "
            "tal sk\xE6" "res ned til hele meter og rundes aldrig op.\n\n"
            "Hvor det n\xF8" "jagtige svar er et helt tal, kan den faste regning lande en anelse "
            "under det og vise \xE9" "n meter mindre: 250 m ved 0.30 mm giver 8999 ved 0.05 mm, og "
            "100 m ved 1.00 mm giver 9999 ved 0.10 mm.\n\n"
            "Skriv \".\" som decimaltegn, ogs\xE5" " p\xE5" " dansk: 0.40, ikke 0,40.\n\n"
            "Nul og negative v\xE6" "rdier bruges, som de er skrevet.\n\n"
            "En kapacitet med decimaler, fx 100.5, bruges i tabellerne, men gemmes ikke til dit "
            "n\xE6" "ste bes\xF8" "g: kun hele meter gemmes.\n\n"
            "En diameter med tre decimaler, fx 0.128 (fletline s\xE6" "lges tit s\xE5" "dan), "
            "bruges, som den er skrevet, men ved dit n\xE6" "ste bes\xF8" "g vises og bruges den "
            "med to: 0.13.\n\n"
            "Hvor meget bagline skal der under en l\xE6" "ngde fletline? Skriv fletlinen under "
            "\"Spolen har allerede\" som et lag (dens meter og diameter), beregn, og l\xE6" "s "
            "r\xE6" "kken med baglinens diameter: s\xE5" " meget bagline fylder resten af spolen.\n\n"
            "En kapacitet i yards giver yards: alle tal er i den enhed, du skrev kapaciteten i.",
        .layersCaption = "Spolen har allerede",
        .layerLengthCaption = "L\xE6" "ngde (m)",
        .layerDiameterCaption = "Diameter (mm)",
        .addLayerCaption = "Tilf\xF8" "j lag",
        .removeLayerCaption = "Fjern lag",
        .layersNote = "Med lag p\xE5" " spolen viser tabellerne, hvad der stadig er plads til.",
        .layersChangedNote = "Lagene er \xE6" "ndret: beregn igen for at se tabellerne.",
        .badLayerLength = "Lagets l\xE6" "ngde '{}' er ikke et antal meter, 0 eller mere",
        .badLayerDiameter = "Lagets diameter '{}' er ikke et antal millimeter over 0",
        .layerNumber = "Lag {}: ",
        .overfullSpool = "Lagene kr\xE6" "ver {} m af den angivne line, mere end spolen rummer",
        .tooManyLayers = "Windrake gemmer h\xF8" "jst {} lag p\xE5" " en spole.",
        .tablesFilled = "{} r\xE6" "kker",
    },
}};

using Languages = std::span<const Language>;

// The language of a drop-down item index: the entry at that index, and the
// first (English) for −1 (nothing selected) and for every index beyond the
// table — so with two languages 1 is Danish and every other value English.
constexpr const Language& LanguageAt(Languages languages, int itemIndex) {
    const bool listed = itemIndex >= 0 && static_cast<std::size_t>(itemIndex) < languages.size();
    return languages[listed ? static_cast<std::size_t>(itemIndex) : 0];
}

}  // namespace windrake
