#pragma once
// The interface's built-in texts, one entry of kLanguages per language, made
// at configure time from the translators' files in languages/po/ (English is
// the template, windrake.pot; one NAME.po per language). A language's index
// in kLanguages is the drop-down's item index that selects it, the number the
// settings keep: 0 English, then each file at its X-Windrake-Index. Adding a
// language is adding a file: the drop-down's items, its height and the page's
// options follow; adding a text is one entry in the template and in each file.
//
// Texts are single-byte texts in the Windows ANSI code page (1252). "&" in a
// caption marks the next letter as its access key; "{}" in a message stands
// for the value it names (languages/messages.h fills it in).

#include <span>

#include "languages/language_texts.h"

namespace windrake {

using Languages = std::span<const Language>;

// The language of a drop-down item index: the entry at that index, and the
// first (English) for −1 (nothing selected) and for every index beyond the
// table.
constexpr const Language& LanguageAt(Languages languages, int itemIndex) {
    const bool listed = itemIndex >= 0 && static_cast<std::size_t>(itemIndex) < languages.size();
    return languages[listed ? static_cast<std::size_t>(itemIndex) : 0];
}

}  // namespace windrake
