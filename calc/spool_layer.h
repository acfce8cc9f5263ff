#pragma once
// Line already wound on a spool, from the arbor out, and the two ways a
// table of what still fits can be refused: a layer that is no layer at all,
// and layers that take more than the spool holds. The errors carry what a
// window needs to say the same in its own language: which of a layer's two
// texts is wrong, or how much rated line the layers need.

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/errors.h"
#include "calc/extended.h"

namespace windrake {

struct SpoolLayer {
    double length;    // metres, finite, 0 or more
    double diameter;  // millimetres, finite, above 0
};

enum class LayerField { Length, Diameter };

// A layer's text that does not parse, or a value no line can have (a negative
// or infinite length, a diameter of 0, below 0 or infinite). The message
// quotes the text unchanged, spaces included:
//   "The layer length '-5' is not a number of metres, 0 or more"
//   "The layer diameter '0,40' is not a number of millimetres above 0"
class EBadLayer : public Exception {
public:
    EBadLayer(LayerField field, std::string_view text);
    LayerField Field() const noexcept { return field_; }
    const std::string& Text() const noexcept { return text_; }

private:
    LayerField field_;
    std::string text_;
};

// The layers take more of the spool than the rated line would: "The layers
// need N m of the rated line, more than the spool holds". N is what the
// layers would be as line of the rated diameter, rounded up to whole metres,
// so it is always more than the rated capacity.
class EOverfullSpool : public Exception {
public:
    explicit EOverfullSpool(Extended ratedLineNeeded);
    // N as the message writes it: whole metres in FormatInteger's form below
    // 2^63, FormatFixed's beyond.
    const std::string& NeededMetres() const noexcept { return neededMetres_; }

private:
    explicit EOverfullSpool(std::string neededMetres);
    std::string neededMetres_;
};

}  // namespace windrake
