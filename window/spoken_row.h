#pragma once
// A list row as a screen reader is to say it, "0.40, 100": the row a list
// draws (RowText) parts the label from the capacity with a TAB, which speech
// reads as nothing or as the word "tab". The same in every language, as the
// drawn row is.

#include <string>

#include "calc/capacity.h"
#include "calc/number_text.h"

namespace windrake::window {

inline std::string SpokenRow(const CapacityRow& row) {
    std::string text = row.label;
    text += ", ";
    text += FormatInteger(row.capacity);
    return text;
}

}  // namespace windrake::window
