#pragma once
// Internal to the number text forms: scaling by a power of ten and the
// expansion of a value into its decimal digits, which the parser and the
// formatters share, and the in-line steps they take for every number the
// program reads or prints. The steps give exactly the results of the general
// operations, without library calls, out-of-line calls that pass extended
// values through memory, or long chains of divisions. Callers outside the
// number text forms use calc/number_text.h.

#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <tuple>

#include "calc/extended.h"
#include "calc/power_of_ten.h"

namespace windrake {

// Scaling by 10^n for |n| at or beyond this limit ends at +infinity or +0
// whatever the value; the parser caps its exponents here.
inline constexpr std::int32_t kScaleLimit = 5120;

// ScaleByPowerOfTen takes |n| below the limit as n mod 32, then
// 32 · ((n div 32) mod 16), then 512 · (n div 512): each piece must be in its
// table, the last up to 512 · 9.
inline constexpr std::int32_t kMediumPowerStep = 32;
inline constexpr std::int32_t kLargePowerStep = 512;
static_assert(std::tuple_size_v<decltype(kTenToSmall)> == kMediumPowerStep);
static_assert(std::tuple_size_v<decltype(kTenToMedium)> * kMediumPowerStep == kLargePowerStep);
static_assert(std::tuple_size_v<decltype(kTenToLarge)> * kLargePowerStep == kScaleLimit);

// v × 10^n with at most three roundings by tabulated constants. n ≥ 5120
// gives +infinity and n ≤ −5120 gives +0, whatever v is; EOverflow for a
// finite product beyond the extended range.
Extended ScaleByPowerOfTen(Extended v, std::int32_t n);

// The shortest exact digit string of a positive extended value as the
// formatters see it: 18 or 19 digits and the decimal exponent of the first.
struct DecimalDigits {
    char digits[20];  // zero-terminated
    int count;        // 18 or 19
    int exponent;
};
DecimalDigits ExpandDigits(Extended m);

}  // namespace windrake

namespace windrake::decimal {

// ScaleByPowerOfTen(v, n). For |n| < 32 that is one multiplication or
// division by a tabulated power, done here in line; the rest goes to the
// general operation. A division by a power of ten (≥ 1) can meet none of
// the faults, so it needs no check.
inline Extended Scale(Extended v, std::int32_t n) {
    if (n == 0) return v;
    if (n > 0 && n < 32) return extended::Mul(v, kTenToSmall[static_cast<std::size_t>(n)]);
    if (n < 0 && n > -32) return v / kTenToSmall[static_cast<std::size_t>(-n)];
    return ScaleByPowerOfTen(v, n);
}

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Exactly eight digits of v (< 10^8), leading zeros included, as the bytes
// of one word, all in one register: the two halves of four digits side by
// side, each split into pairs, each pair into single digits, the first digit
// in the lowest byte.
inline std::uint64_t EightDigitsText(std::uint32_t v) {
    assert(v < 100000000);
    const std::uint64_t halves = (v / 10000) | (static_cast<std::uint64_t>(v % 10000) << 32);
    // x / 100 as (x × 5243) >> 19 and x / 10 as (x × 103) >> 10 are exact in
    // these ranges, and no lane's product reaches the next lane.
    const std::uint64_t hundreds = ((halves * 5243) >> 19) & 0x0000007F0000007Full;
    const std::uint64_t pairs = hundreds | ((halves - hundreds * 100) << 16);
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Full;
    const std::uint64_t digits = tens | ((pairs - tens * 10) << 8);
    return digits + 0x3030303030303030ull;
}

// The word's lowest byte goes first in memory only on a little-endian
// machine; a big-endian one would write the eight digits backwards.
static_assert(std::endian::native == std::endian::little,
              "WriteEightDigits stores its word as it lies in memory");

inline void WriteEightDigits(std::uint32_t v, char* out) {
    const std::uint64_t text = EightDigitsText(v);
    std::memcpy(out, &text, 8);
}

// n as exactly `count` digits (18 or 19; n < 10^count), leading zeros
// included. The three parts are independent, so they are written in 32-bit
// arithmetic rather than by one chain of 64-bit divisions.
inline void WriteDigits(std::uint64_t n, char* out, int count) {
    constexpr std::uint64_t kTenTo8 = 100000000;
    assert(count == 18 || count == 19);
    assert(n / (kTenTo8 * kTenTo8) < (count == 19 ? 1000u : 100u));  // n < 10^count
    const auto top = static_cast<std::uint32_t>(n / (kTenTo8 * kTenTo8));
    WriteEightDigits(static_cast<std::uint32_t>(n / kTenTo8 % kTenTo8), out + count - 16);
    WriteEightDigits(static_cast<std::uint32_t>(n % kTenTo8), out + count - 8);
    // The two or three leading digits (top < 1000).
    std::memcpy(out + count - 18, kDigitPairs + 2 * (top % 100), 2);
    if (count == 19) out[0] = static_cast<char>('0' + top / 100);
}

struct Expansion {
    int count;     // 18 or 19
    int exponent;  // decimal exponent of the first digit
};

// ExpandDigits of a positive finite m as the integer its digits spell.
struct IntegerExpansion {
    std::uint64_t n;  // 10^17 ≤ n < 10^19
    int count;        // digits of n: 18 or 19
    int exponent;     // decimal exponent of the first digit
};

// The largest decimal step ExpandToInteger takes, from the smallest
// subnormal's binary exponent, stays below the scaling limit.
static_assert(((16445 * 19728) >> 16) + 1 < kScaleLimit);

[[gnu::always_inline]] inline IntegerExpansion ExpandToInteger(Extended m) {
    // 19728 / 65536 lies just below log10(2), so k never overshoots and m
    // settles in [1, 16). k is 0 exactly when the binary exponent is 0 to 3,
    // that is when m already lies in [1, 16). Scaling toward that interval,
    // and the product with 10^17 of a value in it, can meet no fault.
    int exponent = 0;
    while (!(m >= 1 && m < 16)) {
        const int k = (extended::BinaryExponent(m) * 19728) >> 16;  // floor, also below zero
        exponent += k;
        if (k < 0 && k > -32) {
            m = m * kTenToSmall[static_cast<std::size_t>(-k)];
        } else {
            m = Scale(m, -k);
        }
    }
    const std::uint64_t n = extended::RoundToInteger(m * kTenToSmall[17]);
    const int count = n >= 1'000'000'000'000'000'000ULL ? 19 : 18;
    return {n, count, count == 19 ? exponent + 1 : exponent};
}

// ExpandDigits of a positive finite m, the digits written to out[0..count).
[[gnu::always_inline]] inline Expansion Expand(Extended m, char* out) {
    const IntegerExpansion expanded = ExpandToInteger(m);
    WriteDigits(expanded.n, out, expanded.count);
    return {expanded.count, expanded.exponent};
}

}  // namespace windrake::decimal
