#pragma once
// The input texts as the Calculate button reads them: diameter first, the
// capacity only when the diameter parsed, each narrowed to a double before its
// error position is tested. A layer already on the spool is read the same
// way, its diameter before its length.

#include <optional>
#include <string_view>

#include "calc/spool_layer.h"

namespace windrake {

struct SpoolInputs {
    double diameter;  // D0, millimetres
    double capacity;  // C0, metres
};

// nullopt when either text does not parse. Throws EOverflow when a text parses
// to a value beyond the double range.
std::optional<SpoolInputs> ParseSpoolInputs(std::string_view capacityText,
                                            std::string_view diameterText);

// Throws EBadLayer for the first of the two texts, length first, that does
// not parse or gives no possible layer; EOverflow as above.
SpoolLayer ParseSpoolLayer(std::string_view lengthText, std::string_view diameterText);

}  // namespace windrake
