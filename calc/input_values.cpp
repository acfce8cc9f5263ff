#include "calc/input_values.h"

#include <cmath>

#include "calc/narrowed_real.h"

namespace windrake {

namespace {

std::optional<double> ParseInput(std::string_view text) {
    const NarrowedReal<double> parsed = ParseNarrowed<double>(text, BeyondRange::Fault);
    if (!parsed.accepted) return std::nullopt;
    return parsed.value;
}

}  // namespace

std::optional<SpoolInputs> ParseSpoolInputs(std::string_view capacityText,
                                            std::string_view diameterText) {
    const std::optional<double> diameter = ParseInput(diameterText);
    if (!diameter) return std::nullopt;  // the capacity text is not even read
    const std::optional<double> capacity = ParseInput(capacityText);
    if (!capacity) return std::nullopt;
    return SpoolInputs{*diameter, *capacity};
}

SpoolLayer ParseSpoolLayer(std::string_view lengthText, std::string_view diameterText) {
    // In the order the texts are entered and read, length first. Written so
    // that a NaN would fail too.
    const std::optional<double> length = ParseInput(lengthText);
    if (!length || !(*length >= 0) || std::isinf(*length)) {
        throw EBadLayer(LayerField::Length, lengthText);
    }
    const std::optional<double> diameter = ParseInput(diameterText);
    if (!diameter || !(*diameter > 0) || std::isinf(*diameter)) {
        throw EBadLayer(LayerField::Diameter, diameterText);
    }
    return SpoolLayer{*length, *diameter};
}

}  // namespace windrake
