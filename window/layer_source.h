#pragma once
// The line already on the spool, as a front end that lets the user enter it
// holds it: each layer's two texts (length in metres, diameter in mm) exactly
// as typed, from the arbor out. The behaviour parses them at each
// calculation and keeps them between runs; a front end without such entry
// gives the behaviour no source, and its tables are the plain ones.

#include <string>
#include <vector>

namespace windrake::window {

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
};

}  // namespace windrake::window
