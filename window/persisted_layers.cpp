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
    std::vector<std::string_view> texts;
    for (std::size_t end = value.find(kSeparator); end != std::string_view::npos;
         end = value.find(kSeparator)) {
        texts.push_back(value.substr(0, end));
        value.remove_prefix(end + 1);
    }
    std::vector<LayerTexts> layers;
    for (std::size_t i = 0; i + 1 < texts.size(); i += 2)
        layers.push_back({std::string(texts[i]), std::string(texts[i + 1])});
    return layers;
}

}  // namespace windrake::window
