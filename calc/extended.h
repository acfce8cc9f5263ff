#pragma once
// The extended arithmetic: every operation is one x87 80-bit operation
// (64-bit significand, round to nearest, ties to even), and a fault is found
// by looking at the result rather than by a trap. Invalid operation, division
// by zero and overflow throw at the operation that meets them; underflow,
// denormals and inexact results pass silently.
//
// `Extended` is the hardware long double where that is the x87 format (GCC
// and Clang on x86 and x86-64), and the software type of soft_extended.h,
// which gives the same bits, everywhere else; WINDRAKE_SOFT_EXTENDED=1
// selects the software type on x86 too. Callers use only what this header
// declares, which is the same for both: conversion from double (exact),
// comparisons, negation, the operations below and the x87 bit pattern.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "calc/bit_cast.h"
#include "calc/errors.h"
#include "calc/soft_extended.h"

#ifndef WINDRAKE_SOFT_EXTENDED
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && __LDBL_MANT_DIG__ == 64
#define WINDRAKE_SOFT_EXTENDED 0
#else
#define WINDRAKE_SOFT_EXTENDED 1
#endif
#endif

namespace windrake {

#if WINDRAKE_SOFT_EXTENDED

using Extended = SoftExtended;

#else

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384,
              "long double must be the x87 80-bit extended format");

#endif

namespace extended {

#if WINDRAKE_SOFT_EXTENDED

inline bool IsFinite(Extended v) { return v.IsFinite(); }
inline bool IsNaN(Extended v) { return v.IsNaN(); }
inline bool SignBit(Extended v) { return v.SignBit(); }
inline Extended Abs(Extended v) { return v.Magnitude(); }

inline ExtendedBits ToBits(Extended v) { return v.Bits(); }
constexpr Extended FromBits(ExtendedBits bits) { return SoftExtended::FromBits(bits); }

// The power-of-two exponent e with 2^e ≤ |m| < 2^(e+1) of a finite nonzero
// m, subnormal values included.
inline int BinaryExponent(Extended m) { return m.BinaryExponent(); }

// x rounded to an integer, to nearest with ties to even. 0 ≤ x < 2^63.
inline std::uint64_t RoundToInteger(Extended x) {
    return static_cast<std::uint64_t>(x.RoundToInt64());
}

#else

inline bool IsFinite(Extended v) { return std::isfinite(v); }
inline bool IsNaN(Extended v) { return std::isnan(v); }
inline bool SignBit(Extended v) { return std::signbit(v); }
inline Extended Abs(Extended v) { return std::fabs(v); }

inline ExtendedBits ToBits(Extended v) {
    ExtendedBits bits{};
    std::memcpy(&bits.significand, &v, sizeof bits.significand);
    std::memcpy(&bits.signExponent, reinterpret_cast<const unsigned char*>(&v) + 8,
                sizeof bits.signExponent);
    return bits;
}

constexpr Extended FromBits(ExtendedBits bits) {
    struct Layout {
        std::uint64_t significand;
        std::uint16_t signExponent;
        std::uint16_t padding[sizeof(Extended) / 2 - 5];
    };
    return BitCast<Extended>(Layout{bits.significand, bits.signExponent, {}});
}

// Taken in the floating-point registers rather than through the value's
// bytes; the unit normalises subnormal values itself.
inline int BinaryExponent(Extended m) {
    Extended significand;
    Extended exponent;
    __asm__("fxtract" : "=t"(significand), "=u"(exponent) : "0"(m));
    (void)significand;
    std::int32_t e = 0;
    __asm__("fistpl %0" : "=m"(e) : "t"(exponent) : "st");
    return e;
}

// In the current rounding mode, which is to nearest with ties to even
// everywhere outside TruncToInt64.
inline std::uint64_t RoundToInteger(Extended x) {
    std::int64_t n = 0;
    __asm__("fistpll %0" : "=m"(n) : "t"(x) : "st");
    return static_cast<std::uint64_t>(n);
}

#endif

// An infinity or NaN out of operands that had none is a fault of the operation.
[[noreturn]] void ThrowFault(Extended result);

inline Extended Checked(Extended result, Extended a, Extended b) {
    if (!IsFinite(result) && IsFinite(a) && IsFinite(b)) {
        ThrowFault(result);
    }
    if (IsNaN(result) && !IsNaN(a) && !IsNaN(b)) {
        throw EInvalidOp();  // inf - inf, inf * 0
    }
    return result;
}

inline Extended Add(Extended a, Extended b) { return Checked(a + b, a, b); }
inline Extended Mul(Extended a, Extended b) { return Checked(a * b, a, b); }

inline Extended Div(Extended a, Extended b) {
    if (b == 0 && IsFinite(a)) {
        if (a == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    return Checked(a / b, a, b);
}

// Narrowing rounds to nearest; a finite value too large for the target is the
// overflow fault, a tiny one becomes subnormal or zero silently.
inline double ToDouble(Extended v) {
    const double d = static_cast<double>(v);
    if (std::isinf(d) && IsFinite(v)) throw EOverflow();
    return d;
}

inline float ToFloat(Extended v) {
    const float f = static_cast<float>(v);
    if (std::isinf(f) && IsFinite(v)) throw EOverflow();
    return f;
}

}  // namespace extended

// Puts the floating-point unit into the state every computation assumes:
// 64-bit significand on the x87, round to nearest, ties to even, faults
// masked (they are detected from results). The program calls it once at start.
void StartFloatingPointEnvironment();

#if !WINDRAKE_SOFT_EXTENDED

// The x87 control word as the processor holds it now.
std::uint16_t CurrentControlWord();

// What StartFloatingPointEnvironment loads: all exceptions masked, 64-bit
// precision, round to nearest.
inline constexpr std::uint16_t kDefaultControlWord = 0x037F;

#endif

}  // namespace windrake
