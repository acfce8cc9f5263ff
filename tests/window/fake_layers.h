#pragma once
// The layers a front end holds, as plain data, for the behaviour's tests.

#include <vector>

#include "window/layer_source.h"

namespace windrake::window::testing {

class FakeLayers final : public LayerSource {
public:
    std::vector<LayerTexts> layers;
    int replacements = 0;

    std::vector<LayerTexts> Layers() const override { return layers; }
    void SetLayers(const std::vector<LayerTexts>& shown) override {
        layers = shown;
        ++replacements;
    }
    void AddLayer(const LayerTexts& layer) override { layers.push_back(layer); }
};

}  // namespace windrake::window::testing
