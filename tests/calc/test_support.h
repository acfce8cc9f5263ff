#pragma once
// Small helpers the calculation tests share: exact comparison of reals (the
// sign of zero included) and correctly rounded oracles from the C library.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/extended.h"

namespace windrake::testing {

inline std::uint64_t BitsOf(double v) { return std::bit_cast<std::uint64_t>(v); }

// Sign, exponent and significand of an extended value; the six padding bytes
// of long double are left out.
struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    bool operator==(const ExtendedBits&) const = default;
};

inline ExtendedBits BitsOf(Extended v) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &v, sizeof bytes);
    ExtendedBits bits{};
    std::memcpy(&bits.significand, bytes, sizeof bits.significand);
    bits.signAndExponent = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
    return bits;
}

// glibc's strtod and strtold are correctly rounded, so they give the double
// (or extended) nearest to a decimal text.
inline double NearestDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
inline Extended NearestExtended(const std::string& text) {
    return std::strtold(text.c_str(), nullptr);
}

}  // namespace windrake::testing
