// The arithmetic of the software extended type. Each operation forms its
// exact result, or a 128-bit truncation of it whose lost bits are folded into
// the lowest bit, and rounds that once to the destination format; with at
// least two bits between the rounding position and the folded bit, that is
// the same as rounding the exact value.

#include "calc/soft_extended.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#include "calc/bit_cast.h"
#include "calc/wide_integer.h"

namespace windrake {

namespace {

using wide::U128;

constexpr int kBias = 16383;
constexpr int kMaxBiased = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

constexpr std::uint16_t SignField(bool negative) { return negative ? 0x8000 : 0; }

// A finite nonzero value as significand × 2^(exponent − 63), the significand
// normalised (bit 63 set) even where the encoding is subnormal.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

Unpacked Unpack(ExtendedBits bits) {
    const bool negative = (bits.signExponent & 0x8000) != 0;
    const int biased = bits.signExponent & 0x7FFF;
    if (biased != 0) return {negative, biased - kBias, bits.significand};
    const int shift = std::countl_zero(bits.significand);
    return {negative, 1 - kBias - shift, bits.significand << shift};
}

SoftExtended Make(bool negative, int biased, std::uint64_t significand) {
    return SoftExtended::FromBits(
        {static_cast<std::uint16_t>(SignField(negative) | biased), significand});
}

SoftExtended Zero(bool negative) { return Make(negative, 0, 0); }
SoftExtended Infinity(bool negative) { return Make(negative, kMaxBiased, kIntegerBit); }
// The x87's answer to an invalid operation: the "real indefinite".
SoftExtended DefaultNaN() { return Make(true, kMaxBiased, kIntegerBit | kQuietBit); }

bool IsInfinity(ExtendedBits b) {
    return (b.signExponent & 0x7FFF) == kMaxBiased && (b.significand << 1) == 0;
}
bool IsNaN(ExtendedBits b) {
    return (b.signExponent & 0x7FFF) == kMaxBiased && (b.significand << 1) != 0;
}
bool IsZero(ExtendedBits b) { return (b.signExponent & 0x7FFF) == 0 && b.significand == 0; }

// The NaN an operation with a NaN operand gives: a quiet NaN before a
// signalling one, between two of a kind the larger significand, and on equal
// significands the first operand; made quiet.
SoftExtended PropagateNaN(ExtendedBits a, ExtendedBits b) {
    ExtendedBits chosen = a;
    if (!IsNaN(a)) {
        chosen = b;
    } else if (IsNaN(b)) {
        const bool aQuiet = (a.significand & kQuietBit) != 0;
        const bool bQuiet = (b.significand & kQuietBit) != 0;
        if (aQuiet != bQuiet) {
            chosen = aQuiet ? a : b;
        } else if (b.significand > a.significand) {
            chosen = b;
        }
    }
    chosen.significand |= kQuietBit;
    return SoftExtended::FromBits(chosen);
}

// Rounds magnitude × 2^(scale) to the extended format (magnitude nonzero,
// lost bits already folded into its lowest bit).
SoftExtended RoundToExtended(bool negative, int scale, U128 magnitude) {
    const int leading = wide::CountLeadingZeros(magnitude);
    magnitude = wide::ShiftLeft(magnitude, leading);
    // Now magnitude has bit 127 set; the value's binary exponent:
    const int exponent = scale + 127 - leading;
    int biased = exponent + kBias;
    if (biased <= 0) {
        // Subnormal: the significand stands at the fixed position of the
        // smallest exponent, so fewer of its bits are kept.
        magnitude = wide::ShiftRightSticky(magnitude, 1 - biased);
        biased = 0;
    }
    std::uint64_t significand = magnitude.high;
    const std::uint64_t rest = magnitude.low;
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    if (rest > kHalf || (rest == kHalf && (significand & 1) != 0)) {
        ++significand;
        if (significand == 0) {  // carried out of the top: the next binade
            significand = kIntegerBit;
            ++biased;
        } else if (biased == 0 && significand == kIntegerBit) {
            biased = 1;  // a subnormal rounded up to the smallest normal
        }
    }
    if (biased >= kMaxBiased) return Infinity(negative);
    return Make(negative, biased, significand);
}

SoftExtended AddMagnitudes(ExtendedBits aBits, ExtendedBits bBits, bool subtract) {
    const bool aNegative = (aBits.signExponent & 0x8000) != 0;
    const bool bNegative = ((bBits.signExponent & 0x8000) != 0) != subtract;
    if (IsNaN(aBits) || IsNaN(bBits)) return PropagateNaN(aBits, bBits);
    if (IsInfinity(aBits)) {
        if (IsInfinity(bBits) && aNegative != bNegative) return DefaultNaN();
        return Infinity(aNegative);
    }
    if (IsInfinity(bBits)) return Infinity(bNegative);
    if (IsZero(aBits) && IsZero(bBits)) return Zero(aNegative && bNegative);
    if (IsZero(bBits)) return SoftExtended::FromBits(aBits);
    if (IsZero(aBits)) {
        return SoftExtended::FromBits(
            {static_cast<std::uint16_t>((bBits.signExponent & 0x7FFF) | SignField(bNegative)),
             bBits.significand});
    }

    Unpacked a = Unpack(aBits);
    Unpacked b = Unpack(bBits);
    b.negative = bNegative;
    if (b.exponent > a.exponent || (b.exponent == a.exponent && b.significand > a.significand)) {
        std::swap(a, b);
    }
    // Significands at bits 125..62: room for a carry above and for the
    // rounding and folded bits below.
    const U128 larger = wide::ShiftLeft({0, a.significand}, 62);
    const U128 smaller =
        wide::ShiftRightSticky(wide::ShiftLeft({0, b.significand}, 62), a.exponent - b.exponent);
    const int scale = a.exponent - 63 - 62;
    if (a.negative == b.negative) {
        return RoundToExtended(a.negative, scale, wide::Add(larger, smaller));
    }
    const U128 difference = wide::Subtract(larger, smaller);
    if (difference.high == 0 && difference.low == 0) return Zero(false);
    return RoundToExtended(a.negative, scale, difference);
}

// Rounds a finite extended value to a binary format with `precision`
// significand bits (hidden bit included), smallest normal exponent
// `minExponent` and all-ones biased exponent `maxBiased`; the result as that
// format's bit pattern without sign, or ~0 for an overflow.
std::uint64_t RoundToNarrow(ExtendedBits bits, int precision, int minExponent, int maxBiased) {
    const Unpacked v = Unpack(bits);
    // Beyond the largest exponent no rounding comes back.
    if (v.exponent - minExponent + 1 >= maxBiased) return ~std::uint64_t{0};
    int shift = 64 - precision;
    if (v.exponent < minExponent) shift += minExponent - v.exponent;
    std::uint64_t kept = 0;
    bool half = false;
    bool sticky = false;
    if (shift < 64) {
        kept = v.significand >> shift;
        half = ((v.significand >> (shift - 1)) & 1) != 0;
        sticky = (v.significand & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0;
    } else if (shift == 64) {
        half = true;  // the integer bit
        sticky = (v.significand << 1) != 0;
    }
    if (half && (sticky || (kept & 1) != 0)) ++kept;
    // Subnormal patterns are the kept bits as they are; a normal one adds its
    // biased exponent less one to the hidden bit, so a carry into the next
    // binade moves the exponent by itself.
    const int fractionBits = precision - 1;
    std::uint64_t pattern = kept;
    if (v.exponent >= minExponent) {
        const auto biasedLessOne = static_cast<std::uint64_t>(v.exponent - minExponent);
        pattern = (biasedLessOne << fractionBits) + kept;
    }
    if ((pattern >> fractionBits) >= static_cast<std::uint64_t>(maxBiased)) return ~std::uint64_t{0};
    return pattern;
}

}  // namespace

SoftExtended operator+(SoftExtended a, SoftExtended b) {
    return AddMagnitudes(a.Bits(), b.Bits(), false);
}

SoftExtended operator-(SoftExtended a, SoftExtended b) {
    return AddMagnitudes(a.Bits(), b.Bits(), true);
}

SoftExtended operator*(SoftExtended aValue, SoftExtended bValue) {
    const ExtendedBits aBits = aValue.Bits(), bBits = bValue.Bits();
    const bool negative = aValue.SignBit() != bValue.SignBit();
    if (IsNaN(aBits) || IsNaN(bBits)) return PropagateNaN(aBits, bBits);
    if (IsInfinity(aBits) || IsInfinity(bBits)) {
        if (IsZero(aBits) || IsZero(bBits)) return DefaultNaN();
        return Infinity(negative);
    }
    if (IsZero(aBits) || IsZero(bBits)) return Zero(negative);
    const Unpacked a = Unpack(aBits);
    const Unpacked b = Unpack(bBits);
    return RoundToExtended(negative, a.exponent + b.exponent - 126,
                           wide::Multiply(a.significand, b.significand));
}

SoftExtended operator/(SoftExtended aValue, SoftExtended bValue) {
    const ExtendedBits aBits = aValue.Bits(), bBits = bValue.Bits();
    const bool negative = aValue.SignBit() != bValue.SignBit();
    if (IsNaN(aBits) || IsNaN(bBits)) return PropagateNaN(aBits, bBits);
    if (IsInfinity(aBits)) return IsInfinity(bBits) ? DefaultNaN() : Infinity(negative);
    if (IsInfinity(bBits)) return Zero(negative);
    if (IsZero(bBits)) return IsZero(aBits) ? DefaultNaN() : Infinity(negative);
    if (IsZero(aBits)) return Zero(negative);
    const Unpacked a = Unpack(aBits);
    const Unpacked b = Unpack(bBits);
    // 128 quotient bits of a.significand / b.significand in two steps, the
    // first 64 (or 65) whole and the remainder carried into the next 64.
    std::uint64_t top = a.significand;
    int scale = a.exponent - b.exponent - 128;
    bool above = false;  // quotient ≥ 1: one bit more than 128
    if (top >= b.significand) {
        top -= b.significand;
        above = true;
    }
    const wide::Division first = wide::Divide({top, 0}, b.significand);
    const wide::Division second = wide::Divide({first.remainder, 0}, b.significand);
    U128 quotient{first.quotient, second.quotient};
    const bool inexact = second.remainder != 0;
    if (above) {
        quotient = wide::ShiftRightSticky(quotient, 1);
        quotient.high |= kIntegerBit;
        ++scale;
    }
    if (inexact) quotient.low |= 1;
    return RoundToExtended(negative, scale, quotient);
}

SoftExtended::SoftExtended(long double v) {
    if constexpr (std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384) {
        // The x87 format itself; its last bytes are padding.
        std::memcpy(&significand_, &v, sizeof significand_);
        std::memcpy(&signExponent_, reinterpret_cast<const unsigned char*>(&v) + 8,
                    sizeof signExponent_);
    } else if constexpr (std::numeric_limits<long double>::digits <= 53) {
        *this = SoftExtended(static_cast<double>(v));
    } else {
        const bool negative = std::signbit(v);
        if (std::isnan(v)) {
            *this = negative ? -std::numeric_limits<SoftExtended>::quiet_NaN()
                             : std::numeric_limits<SoftExtended>::quiet_NaN();
            return;
        }
        if (std::isinf(v)) {
            *this = Infinity(negative);
            return;
        }
        if (v == 0) {
            *this = Zero(negative);
            return;
        }
        // The first 64 bits of the significand whole, the next 64 below them
        // (the format has at most 128), then one rounding.
        int exponent = 0;
        const long double fraction = std::frexp(std::fabs(v), &exponent);  // [0.5, 1)
        const long double high = std::ldexp(fraction, 64);
        const auto highBits = static_cast<std::uint64_t>(high);
        const auto lowBits =
            static_cast<std::uint64_t>(std::ldexp(high - static_cast<long double>(highBits), 64));
        *this = RoundToExtended(negative, exponent - 128, U128{highBits, lowBits});
    }
}

SoftExtended::operator long double() const {
    if (IsNaN()) {
        const long double nan = std::numeric_limits<long double>::quiet_NaN();
        return SignBit() ? -nan : nan;
    }
    if (!IsFinite()) {
        const long double inf = std::numeric_limits<long double>::infinity();
        return SignBit() ? -inf : inf;
    }
    if (IsZero()) return SignBit() ? -0.0L : 0.0L;
    const Unpacked v = Unpack(Bits());
    const long double magnitude = std::ldexp(static_cast<long double>(v.significand), v.exponent - 63);
    return v.negative ? -magnitude : magnitude;
}

SoftExtended::operator double() const {
    const std::uint64_t sign = SignBit() ? std::uint64_t{1} << 63 : 0;
    if (IsNaN()) {
        // The x87 keeps the top fraction bits and makes the NaN quiet.
        return BitCast<double>(sign | (std::uint64_t{0x7FF} << 52) | (std::uint64_t{1} << 51) |
                                     ((significand_ << 1) >> 12));
    }
    if (!IsFinite()) return BitCast<double>(sign | (std::uint64_t{0x7FF} << 52));
    if (IsZero()) return BitCast<double>(sign);
    std::uint64_t pattern = RoundToNarrow(Bits(), 53, -1022, 0x7FF);
    if (pattern == ~std::uint64_t{0}) pattern = std::uint64_t{0x7FF} << 52;
    return BitCast<double>(sign | pattern);
}

SoftExtended::operator float() const {
    const std::uint32_t sign = SignBit() ? std::uint32_t{1} << 31 : 0;
    if (IsNaN()) {
        return BitCast<float>(sign | (std::uint32_t{0xFF} << 23) | (std::uint32_t{1} << 22) |
                                    static_cast<std::uint32_t>((significand_ << 1) >> 41));
    }
    if (!IsFinite()) return BitCast<float>(sign | (std::uint32_t{0xFF} << 23));
    if (IsZero()) return BitCast<float>(sign);
    std::uint64_t pattern = RoundToNarrow(Bits(), 24, -126, 0xFF);
    if (pattern == ~std::uint64_t{0}) pattern = std::uint64_t{0xFF} << 23;
    return BitCast<float>(sign | static_cast<std::uint32_t>(pattern));
}

namespace {

constexpr std::int64_t kIntegerIndefinite = std::numeric_limits<std::int64_t>::min();

// |v| as an integer, rounded toward zero or to nearest even, for 2^-1 ≤ ...
// any finite value; `fits` false when the magnitude reaches 2^64.
std::int64_t ToInteger(SoftExtended v, bool nearest) {
    if (!v.IsFinite()) return kIntegerIndefinite;
    if (v.IsZero()) return 0;
    const Unpacked u = Unpack(v.Bits());
    if (u.exponent >= 64) return kIntegerIndefinite;
    std::uint64_t magnitude = 0;
    if (u.exponent >= 0) {
        const int shift = 63 - u.exponent;
        magnitude = shift == 0 ? u.significand : u.significand >> shift;
        if (nearest && shift > 0) {
            const std::uint64_t rest = u.significand << (64 - shift);
            constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
            if (rest > kHalf || (rest == kHalf && (magnitude & 1) != 0)) ++magnitude;
        }
    } else if (nearest && u.exponent == -1 && u.significand > kIntegerBit) {
        magnitude = 1;  // above one half; exactly one half goes to even zero
    }
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
    if (u.negative) {
        if (magnitude > kLimit) return kIntegerIndefinite;
        return static_cast<std::int64_t>(0 - magnitude);
    }
    if (magnitude >= kLimit) return kIntegerIndefinite;
    return static_cast<std::int64_t>(magnitude);
}

}  // namespace

SoftExtended::operator std::int64_t() const { return ToInteger(*this, false); }

std::int64_t SoftExtended::RoundToInt64() const { return ToInteger(*this, true); }

int SoftExtended::BinaryExponent() const { return Unpack(Bits()).exponent; }

}  // namespace windrake
