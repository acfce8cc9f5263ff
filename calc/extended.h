#pragma once
// The extended arithmetic: every operation is one x87 80-bit operation
// (64-bit significand, round to nearest, ties to even), and a fault is found
// by looking at the result rather than by a trap. Invalid operation, division
// by zero and overflow throw at the operation that meets them; underflow,
// denormals and inexact results pass silently.

#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/errors.h"

namespace windrake {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384,
              "long double must be the x87 80-bit extended format");

namespace extended {

// An infinity or NaN out of operands that had none is a fault of the operation.
[[noreturn]] void ThrowFault(Extended result);

inline Extended Checked(Extended result, Extended a, Extended b) {
    if (!std::isfinite(result) && std::isfinite(a) && std::isfinite(b)) {
        ThrowFault(result);
    }
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b)) {
        throw EInvalidOp();  // inf - inf, inf * 0
    }
    return result;
}

inline Extended Add(Extended a, Extended b) { return Checked(a + b, a, b); }
inline Extended Mul(Extended a, Extended b) { return Checked(a * b, a, b); }

inline Extended Div(Extended a, Extended b) {
    if (b == 0 && std::isfinite(a)) {
        if (a == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    return Checked(a / b, a, b);
}

// Narrowing rounds to nearest; a finite value too large for the target is the
// overflow fault, a tiny one becomes subnormal or zero silently.
inline double ToDouble(Extended v) {
    const double d = static_cast<double>(v);
    if (std::isinf(d) && std::isfinite(v)) throw EOverflow();
    return d;
}

inline float ToFloat(Extended v) {
    const float f = static_cast<float>(v);
    if (std::isinf(f) && std::isfinite(v)) throw EOverflow();
    return f;
}

}  // namespace extended

// Puts the x87 unit and SSE into the state every computation assumes:
// 64-bit significand, round to nearest, ties to even, faults masked (they are
// detected from results). The program calls it once at start.
void StartFloatingPointEnvironment();

// The x87 control word as the processor holds it now.
std::uint16_t CurrentControlWord();

// What StartFloatingPointEnvironment loads: all exceptions masked, 64-bit
// precision, round to nearest.
inline constexpr std::uint16_t kDefaultControlWord = 0x037F;

}  // namespace windrake
