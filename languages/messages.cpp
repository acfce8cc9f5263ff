#include "languages/messages.h"

#include <string_view>

namespace windrake {

namespace {

// The message with its "{}" replaced by the value.
std::string FillIn(std::string_view message, std::string_view value) {
    std::string text(message);
    const std::size_t at = text.find("{}");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace

std::string BadLayerMessage(const Language& language, const EBadLayer& refusal) {
    return FillIn(refusal.Field() == LayerField::Length ? language.badLayerLength
                                                        : language.badLayerDiameter,
                  refusal.Text());
}

std::string LayerNumberPrefix(const Language& language, std::size_t layerNumber) {
    return FillIn(language.layerNumber, std::to_string(layerNumber));
}

std::string BadLayerMessage(const Language& language, const EBadLayer& refusal,
                            std::size_t layerNumber) {
    return LayerNumberPrefix(language, layerNumber) + BadLayerMessage(language, refusal);
}

std::string OverfullSpoolMessage(const Language& language, const EOverfullSpool& refusal) {
    return FillIn(language.overfullSpool, refusal.NeededMetres());
}

std::string TooManyLayersMessage(const Language& language, std::size_t mostLayers) {
    return FillIn(language.tooManyLayers, std::to_string(mostLayers));
}

std::string TablesFilledMessage(const Language& language, std::size_t rows) {
    return FillIn(language.tablesFilled, std::to_string(rows));
}

}  // namespace windrake
