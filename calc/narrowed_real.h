#pragma once
// A real number text read into a double or a float: ParseReal's extended
// value is narrowed to the variable's type at once, before the error position
// is looked at. A text whose value lies beyond that type's range is therefore
// found even where the text itself breaks the grammar ("1e400x"), and such a
// value never reaches a variable as an infinity. What the caller makes of it
// is its own choice, named below; everything else is the same for every reader.

#include <optional>
#include <string_view>

namespace windrake {

// What a value beyond the variable's range (or a text that ParseReal itself
// finds beyond the extended range, "1e5000") makes of the read.
enum class BeyondRange {
    // EOverflow is thrown: the window's reads of its two texts, where the
    // fault is reported like any arithmetic fault and the handler ends.
    Fault,
    // The text is treated as one that does not parse and gives no value: a
    // stored setting then keeps the value it had, and is written back over.
    Rejected,
};

template <typename Real>
struct NarrowedReal {
    // The narrowed value, for a rejected text too (the parser's partial
    // value); empty only for a value beyond range under BeyondRange::Rejected.
    std::optional<Real> value;
    // The whole text was accepted and its value fits.
    bool accepted;
};

// Real is double or float.
template <typename Real>
NarrowedReal<Real> ParseNarrowed(std::string_view text, BeyondRange beyondRange);

extern template NarrowedReal<double> ParseNarrowed<double>(std::string_view, BeyondRange);
extern template NarrowedReal<float> ParseNarrowed<float>(std::string_view, BeyondRange);

}  // namespace windrake
