#include "window/persisted_layers.h"

#include <algorithm>

namespace windrake::window {

namespace {

constexpr char kSeparator = '\t';

void AppendText(std::string& value, std::string_view text) {
    const std::size_t start = value.size();
    value.append(text);
    std::replace(value.begin() + static_cast<std::ptrdiff_t>(start), value.end(), kSeparator, ' ');
    value.push_back(kSeparator);
}

}  // namespace

std::string LayersValue(const std::vector<LayerTexts>& layers) {
    std::string value;
    for (const LayerTexts& layer : layers) {
        AppendText(value, layer.length);
        AppendText(value, layer.diameter);
    }
    return value;
}

std::vector<LayerTexts> LayersFromValue(std::string_view value) {
    std::vector<LayerTexts> layers;
    for (;;) {
        const std::size_t lengthEnd = value.find(kSeparator);
        const std::size_t diameterEnd = value.find(kSeparator, lengthEnd + 1);
        if (lengthEnd == std::string_view::npos || diameterEnd == std::string_view::npos) break;
        layers.push_back({std::string(value.substr(0, lengthEnd)),
                          std::string(value.substr(lengthEnd + 1, diameterEnd - lengthEnd - 1))});
        value.remove_prefix(diameterEnd + 1);
    }
    return layers;
}

}  // namespace windrake::window
