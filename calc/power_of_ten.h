#pragma once
// The 56 tabulated powers of ten, each rounded to a 64-bit significand:
// 10^0 … 10^31, 10^(32·j) for j = 1 … 15 and 10^(512·k) for k = 1 … 9.
// Beside them the powers that fit a 64-bit integer, for digit arithmetic.

#include <array>
#include <cstdint>

#include "calc/extended.h"

namespace windrake {

extern const std::array<Extended, 32> kTenToSmall;      // 10^0 … 10^31
extern const std::array<Extended, 16> kTenToMedium;     // [j] = 10^(32·j), [0] unused (1)
extern const std::array<Extended, 10> kTenToLarge;      // [k] = 10^(512·k), [0] unused (1)

// 10^0 … 10^19.
inline constexpr std::array<std::uint64_t, 20> kTenToInteger = {
    1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL,
    100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL,
    10000000000000ULL, 100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL,
    100000000000000000ULL, 1000000000000000000ULL, 10000000000000000000ULL};

}  // namespace windrake
