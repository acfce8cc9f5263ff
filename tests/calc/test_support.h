#pragma once
// Small helpers the calculation tests share: exact comparison of reals (the
// sign of zero included), values built from their bits, and correctly rounded
// oracles from the C library. Where long double is wider than the extended
// format (IEEE quad), an oracle's result is rounded to it once more, which
// differs from rounding the exact value only for a quad exactly halfway
// between two extended neighbours.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/bit_cast.h"
#include "calc/extended.h"

namespace windrake::testing {

inline std::uint64_t BitsOf(double v) { return windrake::BitCast<std::uint64_t>(v); }

inline ExtendedBits BitsOf(Extended v) { return extended::ToBits(v); }

// 2^e, subnormal where e is below the normal range (e ≥ −16445).
inline Extended PowerOfTwo(int e) {
    if (e >= -16382) {
        return extended::FromBits({static_cast<std::uint16_t>(16383 + e), 0x8000000000000000ull});
    }
    return extended::FromBits({0, std::uint64_t{1} << (e + 16445)});
}

// The neighbour of a finite nonzero value toward zero, for normal values.
inline Extended NextTowardZero(Extended v) {
    ExtendedBits bits = extended::ToBits(v);
    if (bits.significand == 0x8000000000000000ull) {
        --bits.signExponent;
        bits.significand = ~std::uint64_t{0};
    } else {
        --bits.significand;
    }
    return extended::FromBits(bits);
}

// glibc's strtod and strtold are correctly rounded, so they give the double
// (or extended) nearest to a decimal text.
inline double NearestDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
inline Extended NearestExtended(const std::string& text) {
    return std::strtold(text.c_str(), nullptr);
}

}  // namespace windrake::testing
