#pragma once
// The few x87 operations that C++ cannot spell, on a long double that is the
// x87 80-bit format: its bit pattern, its binary exponent as the unit takes
// it, and rounding to an integer in the unit's current rounding mode. Defined
// only where the compiler's long double is that format (GCC and Clang on x86
// and x86-64), which WINDRAKE_HAS_X87 then says; the hardware arithmetic of
// calc/extended.h and the checker that holds the software type against the
// unit both build on these.

#include <cstdint>

#include "calc/bit_cast.h"
#include "calc/soft_extended.h"

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && __LDBL_MANT_DIG__ == 64
#define WINDRAKE_HAS_X87 1
#else
#define WINDRAKE_HAS_X87 0
#endif

#if WINDRAKE_HAS_X87

#include <cstring>

namespace windrake::x87 {

inline ExtendedBits ToBits(long double v) {
    ExtendedBits bits{};
    std::memcpy(&bits.significand, &v, sizeof bits.significand);
    std::memcpy(&bits.signExponent, reinterpret_cast<const unsigned char*>(&v) + 8,
                sizeof bits.signExponent);
    return bits;
}

constexpr long double FromBits(ExtendedBits bits) {
    struct Layout {
        std::uint64_t significand;
        std::uint16_t signExponent;
        std::uint16_t padding[sizeof(long double) / 2 - 5];
    };
    return BitCast<long double>(Layout{bits.significand, bits.signExponent, {}});
}

// The power-of-two exponent e with 2^e ≤ |m| < 2^(e+1) of a finite nonzero
// m. Taken in the floating-point registers rather than through the value's
// bytes; the unit normalises subnormal values itself.
inline int BinaryExponent(long double m) {
    long double significand;
    long double exponent;
    __asm__("fxtract" : "=t"(significand), "=u"(exponent) : "0"(m));
    (void)significand;
    std::int32_t e = 0;
    __asm__("fistpl %0" : "=m"(e) : "t"(exponent) : "st");
    return e;
}

// x rounded to a signed 64-bit integer in the unit's current rounding mode.
inline std::int64_t RoundToInt64(long double x) {
    std::int64_t n = 0;
    __asm__("fistpll %0" : "=m"(n) : "t"(x) : "st");
    return n;
}

}  // namespace windrake::x87

#endif
