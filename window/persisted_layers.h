#pragma once
// The layers as the one text value they are kept in (ParamLayers): each
// layer's two texts as typed, every text followed by a TAB. A text cannot
// hold a TAB of its own (one that an edit is given becomes a space), so the
// value always reads back as the layers that were written.

#include <string>
#include <string_view>
#include <vector>

#include "window/layer_source.h"

namespace windrake::window {

std::string LayersValue(const std::vector<LayerTexts>& layers);
// A value of an odd number of texts ends with the last whole layer.
std::vector<LayerTexts> LayersFromValue(std::string_view value);

}  // namespace windrake::window
