#pragma once
// Line already wound on a spool, from the arbor out, and the two ways a
// table of what still fits can be refused: a layer that is no layer at all,
// and layers that take more than the spool holds.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "calc/extended.h"

namespace windrake {

struct SpoolLayer {
    double length;    // metres, finite, 0 or more
    double diameter;  // millimetres, finite, above 0
};

enum class LayerField { Length, Diameter };

// Why a table cannot be built on the layers given. A refusal carries only
// what went wrong; whoever reports it words it in its own language
// (languages/messages.h), and every caller of a table on layers handles it:
// it is the user's input refused, not an error of the program.
class ELayerRefusal : public std::exception {};

// A layer's text that does not parse, or a value no line can have (a negative
// or infinite length, a diameter of 0, below 0 or infinite): which of the two
// texts, and the text unchanged, spaces included.
class EBadLayer : public ELayerRefusal {
public:
    EBadLayer(LayerField field, std::string_view text) : field_(field), text_(text) {}
    const char* what() const noexcept override { return "EBadLayer"; }
    LayerField Field() const noexcept { return field_; }
    const std::string& Text() const noexcept { return text_; }

private:
    LayerField field_;
    std::string text_;
};

// The layers take more of the spool than the rated line would: what they
// would be as line of the rated diameter, rounded up to whole metres, so it
// is always more than the rated capacity.
class EOverfullSpool : public ELayerRefusal {
public:
    explicit EOverfullSpool(Extended ratedLineNeeded);
    const char* what() const noexcept override { return "EOverfullSpool"; }
    // The metres as a message writes them: FormatInteger's form below 2^63,
    // FormatFixed's beyond.
    const std::string& NeededMetres() const noexcept { return neededMetres_; }

private:
    std::string neededMetres_;
};

}  // namespace windrake
