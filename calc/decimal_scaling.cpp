// The two operations the parser and the formatters share: scaling by a power
// of ten and expanding a value into its decimal digit string.

#include "calc/decimal_scaling.h"

#include <cstring>
#include <limits>

namespace windrake {

Extended ScaleByPowerOfTen(Extended v, std::int32_t n) {
    if (n == 0) return v;
    if (n >= kScaleLimit) return std::numeric_limits<Extended>::infinity();
    if (n <= -kScaleLimit) return Extended(0.0);

    const bool divide = n < 0;
    const std::int32_t m = divide ? -n : n;
    const auto apply = [divide](Extended x, Extended factor) {
        return divide ? extended::Div(x, factor) : extended::Mul(x, factor);
    };
    v = apply(v, kTenToSmall[static_cast<std::size_t>(m % kMediumPowerStep)]);
    if (const std::int32_t j = (m / kMediumPowerStep) % 16; j != 0) {
        v = apply(v, kTenToMedium[static_cast<std::size_t>(j)]);
    }
    if (const std::int32_t k = m / kLargePowerStep; k != 0) {
        v = apply(v, kTenToLarge[static_cast<std::size_t>(k)]);
    }
    return v;
}

DecimalDigits ExpandDigits(Extended m) {
    DecimalDigits out{};
    // Zero, infinities and NaN have no digits; they would never settle in
    // [1, 16). They give 18 zeros, as the scientific form writes zero.
    if (!extended::IsFinite(m) || m == 0) {
        std::memset(out.digits, '0', 18);
        out.count = 18;
        return out;
    }
    const decimal::Expansion expansion = decimal::Expand(extended::Abs(m), out.digits);
    out.count = expansion.count;
    out.exponent = expansion.exponent;
    out.digits[out.count] = '\0';
    return out;
}

}  // namespace windrake
