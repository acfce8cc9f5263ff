#pragma once
// The line already on the spool, as a front end that lets the user enter it
// holds it: each layer's two texts (length in metres, diameter in mm) exactly
// as typed, from the arbor out. The behaviour parses them at each
// calculation and keeps them between runs; a front end without such entry
// gives the behaviour no source, and its tables are the plain ones.

#include <cstddef>
#include <string>
#include <vector>

namespace windrake::window {

// The most layers a spool takes: more than any spool is wound with, few
// enough that entering and keeping them is quick whatever was stored.
inline constexpr std::size_t kMaxLayers = 20;

struct LayerTexts {
    std::string length;
    std::string diameter;
};

class LayerSource {
public:
    virtual ~LayerSource() = default;
    virtual std::vector<LayerTexts> Layers() const = 0;
    // Replaces every layer the front end shows.
    virtual void SetLayers(const std::vector<LayerTexts>& layers) = 0;
    // One layer more, after the others.
    virtual void AddLayer(const LayerTexts& layer) = 0;
};

}  // namespace windrake::window
