#pragma once
// The 56 tabulated powers of ten, each rounded to a 64-bit significand:
// 10^0 … 10^31, 10^(32·j) for j = 1 … 15 and 10^(512·k) for k = 1 … 9.

#include <array>

#include "calc/extended.h"

namespace windrake {

extern const std::array<Extended, 32> kTenToSmall;      // 10^0 … 10^31
extern const std::array<Extended, 16> kTenToMedium;     // [j] = 10^(32·j), [0] unused (1)
extern const std::array<Extended, 10> kTenToLarge;      // [k] = 10^(512·k), [0] unused (1)

}  // namespace windrake
