#pragma once
// The two input texts as the Calculate button reads them: diameter first, the
// capacity only when the diameter parsed, each narrowed to a double before its
// error position is tested.

#include <optional>
#include <string_view>

namespace windrake {

struct SpoolInputs {
    double diameter;  // D0, millimetres
    double capacity;  // C0, metres
};

// nullopt when either text does not parse. Throws EOverflow when a text parses
// to a value beyond the double range.
std::optional<SpoolInputs> ParseSpoolInputs(std::string_view capacityText,
                                            std::string_view diameterText);

}  // namespace windrake
