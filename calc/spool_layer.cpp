#include "calc/spool_layer.h"

#include <limits>

#include "calc/number_text.h"

namespace windrake {

namespace {

// Rounded up, so that the figure never understates what the layers take; v
// is finite and 0 or more.
std::string WholeMetresRoundedUp(Extended v) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    if (v <= Extended(kLargest)) {
        const std::int64_t whole = TruncToInt64(v);
        return FormatInteger(Extended(whole) < v ? whole + 1 : whole);
    }
    // Above 2^63 - 1 every extended value is whole except 2^63 - 0.5, whose
    // next whole number is 2^63.
    const Extended twoTo63 = Extended(9223372036854775808.0);
    return FormatFixed(v < twoTo63 ? twoTo63 : v, 0);
}

}  // namespace

EOverfullSpool::EOverfullSpool(Extended ratedLineNeeded)
    : neededMetres_(WholeMetresRoundedUp(ratedLineNeeded)) {}

}  // namespace windrake
