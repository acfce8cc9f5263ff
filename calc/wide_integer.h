#pragma once
// 128-bit unsigned integers for the software extended type: the exact
// product of two 64-bit significands and the division of a 128-bit
// numerator by a 64-bit divisor. Where the compiler has unsigned __int128
// these are its instructions; otherwise (or with
// WINDRAKE_PORTABLE_WIDE_INTEGER defined) 32-bit limbs. Both forms are always
// compiled, so that each can be checked against the other.
//
// WebAssembly has unsigned __int128 but no instruction for it: its division
// is a library loop over the bits, many times slower than the limbs here.

#include <bit>
#include <cstdint>

#if defined(__SIZEOF_INT128__) && !defined(__wasm__) && !defined(WINDRAKE_PORTABLE_WIDE_INTEGER)
#define WINDRAKE_NATIVE_WIDE_INTEGER 1
#else
#define WINDRAKE_NATIVE_WIDE_INTEGER 0
#endif

namespace windrake::wide {

struct U128 {
    std::uint64_t high;
    std::uint64_t low;
    friend constexpr bool operator==(U128, U128) = default;
};

// Quotient and remainder of a 128-bit numerator by a 64-bit divisor whose
// quotient fits 64 bits (numerator.high < divisor).
struct Division {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

namespace portable {

constexpr U128 Multiply(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kMask = 0xFFFFFFFFu;
    const std::uint64_t aLow = a & kMask, aHigh = a >> 32;
    const std::uint64_t bLow = b & kMask, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & kMask) + (lowHigh & kMask);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & kMask)};
}

// Long division in 32-bit digits with a normalised divisor: each quotient
// digit is estimated from the top two digits and corrected at most twice.
constexpr Division Divide(U128 numerator, std::uint64_t divisor) {
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const int shift = std::countl_zero(divisor);
    const std::uint64_t d = divisor << shift;
    const std::uint64_t dHigh = d >> 32, dLow = d & (kBase - 1);
    const std::uint64_t top =
        shift == 0 ? numerator.high : (numerator.high << shift) | (numerator.low >> (64 - shift));
    const std::uint64_t rest = numerator.low << shift;
    const std::uint64_t restHigh = rest >> 32, restLow = rest & (kBase - 1);

    std::uint64_t q1 = top / dHigh;
    std::uint64_t r = top - q1 * dHigh;
    while (q1 >= kBase || q1 * dLow > ((r << 32) | restHigh)) {
        --q1;
        r += dHigh;
        if (r >= kBase) break;
    }
    const std::uint64_t middle = (top << 32) + restHigh - q1 * d;
    std::uint64_t q0 = middle / dHigh;
    r = middle - q0 * dHigh;
    while (q0 >= kBase || q0 * dLow > ((r << 32) | restLow)) {
        --q0;
        r += dHigh;
        if (r >= kBase) break;
    }
    return {(q1 << 32) | q0, ((middle << 32) + restLow - q0 * d) >> shift};
}

}  // namespace portable

#if defined(__SIZEOF_INT128__)
namespace native {

__extension__ typedef unsigned __int128 UInt128;

constexpr U128 Multiply(std::uint64_t a, std::uint64_t b) {
    const UInt128 product = static_cast<UInt128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

constexpr Division Divide(U128 numerator, std::uint64_t divisor) {
    const UInt128 n = (static_cast<UInt128>(numerator.high) << 64) | numerator.low;
    return {static_cast<std::uint64_t>(n / divisor), static_cast<std::uint64_t>(n % divisor)};
}

}  // namespace native
#endif

#if WINDRAKE_NATIVE_WIDE_INTEGER
using native::Divide;
using native::Multiply;
#else
using portable::Divide;
using portable::Multiply;
#endif

constexpr int CountLeadingZeros(U128 v) {
    return v.high != 0 ? std::countl_zero(v.high) : 64 + std::countl_zero(v.low);
}

constexpr U128 ShiftLeft(U128 v, int n) {  // 0 ≤ n < 128
    if (n == 0) return v;
    if (n >= 64) return {v.low << (n - 64), 0};
    return {(v.high << n) | (v.low >> (64 - n)), v.low << n};
}

// v >> n with every bit shifted out folded into bit 0 (sticky), n ≥ 0.
constexpr U128 ShiftRightSticky(U128 v, int n) {
    if (n == 0) return v;
    if (n >= 128) return {0, (v.high | v.low) != 0 ? 1u : 0u};
    if (n >= 64) {
        const std::uint64_t lost = (n == 64 ? 0 : v.high << (128 - n)) | v.low;
        return {0, (v.high >> (n - 64)) | (lost != 0 ? 1u : 0u)};
    }
    const std::uint64_t lost = v.low << (64 - n);
    return {v.high >> n, (v.high << (64 - n)) | (v.low >> n) | (lost != 0 ? 1u : 0u)};
}

constexpr U128 Add(U128 a, U128 b) {
    const std::uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low ? 1u : 0u), low};
}

constexpr U128 Subtract(U128 a, U128 b) {  // a ≥ b
    return {a.high - b.high - (a.low < b.low ? 1u : 0u), a.low - b.low};
}

constexpr bool Less(U128 a, U128 b) {
    return a.high != b.high ? a.high < b.high : a.low < b.low;
}

}  // namespace windrake::wide
