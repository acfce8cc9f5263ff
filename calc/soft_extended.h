#pragma once
// The 80-bit extended format in software, for targets whose long double is
// not the x87 format: sign, 15-bit exponent biased by 16383 and a 64-bit
// significand with an explicit integer bit, laid out as the x87 stores it.
// Every operation gives the bits that the x87 unit gives at a 64-bit
// significand, rounding to nearest with ties to even and every exception
// masked: an overflow is an infinity, an invalid operation the x87's default
// NaN (negative, significand C000000000000000), underflow a subnormal or zero.
// Whether a result is a fault is decided above this type (calc/extended.h),
// from results, the same way for both arithmetics.
//
// Encodings that no arithmetic produces (a nonzero exponent without the
// integer bit, or a zero exponent with it) are outside its domain.

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "calc/bit_cast.h"

namespace windrake {

// The x87 bit pattern of an extended value.
struct ExtendedBits {
    std::uint16_t signExponent;  // sign in bit 15, biased exponent below
    std::uint64_t significand;   // explicit integer bit in bit 63
    friend constexpr bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

class SoftExtended {
public:
    constexpr SoftExtended() = default;  // +0

    // Exact.
    constexpr SoftExtended(double v) : SoftExtended(FromDouble(v)) {}
    constexpr SoftExtended(float v) : SoftExtended(FromDouble(static_cast<double>(v))) {}
    template <std::integral Integer>
    constexpr SoftExtended(Integer v) : SoftExtended(FromInteger(v)) {}
    // Exact where long double is the x87 format or double; rounded to
    // nearest, ties to even, where it is wider (IEEE quad).
    SoftExtended(long double v);

    static constexpr SoftExtended FromBits(ExtendedBits bits) {
        SoftExtended v;
        v.signExponent_ = bits.signExponent;
        v.significand_ = bits.significand;
        return v;
    }
    constexpr ExtendedBits Bits() const { return {signExponent_, significand_}; }

    // Rounded to nearest, ties to even; too large gives an infinity, too
    // small a subnormal or zero. A NaN keeps its sign and top significand bits.
    explicit operator double() const;
    explicit operator float() const;
    // Exact where long double has 64 significand bits or more.
    explicit operator long double() const;
    // Truncated toward zero; outside the signed 64-bit range, and for an
    // infinity or a NaN, the x87's integer indefinite −2^63.
    explicit operator std::int64_t() const;
    // Rounded to nearest, ties to even, otherwise as above.
    std::int64_t RoundToInt64() const;

    // e with 2^e ≤ |v| < 2^(e+1), for a finite nonzero v (subnormals too).
    int BinaryExponent() const;

    constexpr bool SignBit() const { return (signExponent_ & 0x8000) != 0; }
    constexpr bool IsNaN() const {
        return (signExponent_ & 0x7FFF) == 0x7FFF && (significand_ << 1) != 0;
    }
    constexpr bool IsFinite() const { return (signExponent_ & 0x7FFF) != 0x7FFF; }
    constexpr bool IsZero() const { return (signExponent_ & 0x7FFF) == 0 && significand_ == 0; }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator-(SoftExtended a) {
        return FromBits({static_cast<std::uint16_t>(a.signExponent_ ^ 0x8000), a.significand_});
    }
    constexpr SoftExtended Magnitude() const {
        return FromBits({static_cast<std::uint16_t>(signExponent_ & 0x7FFF), significand_});
    }
    SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    // IEEE comparisons: a NaN is unordered (every one false but !=), and
    // the two zeros are equal.
    friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
        return Order(a, b) == Ordering::Equal;
    }
    friend constexpr bool operator<(SoftExtended a, SoftExtended b) {
        return Order(a, b) == Ordering::Less;
    }
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b) {
        const Ordering o = Order(a, b);
        return o == Ordering::Less || o == Ordering::Equal;
    }
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

private:
    enum class Ordering { Less, Equal, Greater, Unordered };

    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint16_t kBias = 16383;

    // The magnitude as one ordered key: for the encodings in the domain,
    // exponent and significand side by side order like the values.
    static constexpr Ordering Order(SoftExtended a, SoftExtended b) {
        if (a.IsNaN() || b.IsNaN()) return Ordering::Unordered;
        if (a.IsZero() && b.IsZero()) return Ordering::Equal;
        const bool aNegative = a.SignBit(), bNegative = b.SignBit();
        if (aNegative != bNegative) return aNegative ? Ordering::Less : Ordering::Greater;
        const std::uint16_t aExponent = a.signExponent_ & 0x7FFF;
        const std::uint16_t bExponent = b.signExponent_ & 0x7FFF;
        Ordering magnitude = Ordering::Equal;
        if (aExponent != bExponent) {
            magnitude = aExponent < bExponent ? Ordering::Less : Ordering::Greater;
        } else if (a.significand_ != b.significand_) {
            magnitude = a.significand_ < b.significand_ ? Ordering::Less : Ordering::Greater;
        }
        if (!aNegative || magnitude == Ordering::Equal) return magnitude;
        return magnitude == Ordering::Less ? Ordering::Greater : Ordering::Less;
    }

    static constexpr SoftExtended FromMagnitude(bool negative, std::uint64_t magnitude) {
        if (magnitude == 0) return FromBits({static_cast<std::uint16_t>(negative ? kSignBit : 0), 0});
        const int shift = std::countl_zero(magnitude);
        return FromBits({static_cast<std::uint16_t>((negative ? kSignBit : 0) | (kBias + 63 - shift)),
                         magnitude << shift});
    }

    template <std::integral Integer>
    static constexpr SoftExtended FromInteger(Integer v) {
        if constexpr (std::is_signed_v<Integer>) {
            const auto wide = static_cast<std::int64_t>(v);
            const std::uint64_t magnitude =
                wide < 0 ? 0 - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide);
            return FromMagnitude(wide < 0, magnitude);
        } else {
            return FromMagnitude(false, static_cast<std::uint64_t>(v));
        }
    }

    static constexpr SoftExtended FromDouble(double v) {
        const auto bits = BitCast<std::uint64_t>(v);
        const bool negative = (bits >> 63) != 0;
        const auto sign = static_cast<std::uint16_t>(negative ? kSignBit : 0);
        const auto exponent = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (exponent == 0x7FF) {
            // An infinity, or a NaN made quiet as the x87 loads it.
            const std::uint64_t payload = fraction == 0 ? 0 : (fraction << 11) | (std::uint64_t{1} << 62);
            return FromBits({static_cast<std::uint16_t>(sign | 0x7FFF),
                             (std::uint64_t{1} << 63) | payload});
        }
        if (exponent == 0) {
            if (fraction == 0) return FromBits({sign, 0});
            SoftExtended scaled = FromMagnitude(negative, fraction);  // fraction × 2^-1074
            scaled.signExponent_ = static_cast<std::uint16_t>(scaled.signExponent_ - 1074);
            return scaled;
        }
        return FromBits({static_cast<std::uint16_t>(sign | (exponent - 1023 + kBias)),
                         (std::uint64_t{1} << 63) | (fraction << 11)});
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

}  // namespace windrake

template <>
class std::numeric_limits<windrake::SoftExtended> {
    using T = windrake::SoftExtended;
    static constexpr T Make(std::uint16_t signExponent, std::uint64_t significand) {
        return T::FromBits({signExponent, significand});
    }

public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr bool is_iec559 = false;
    static constexpr bool is_bounded = true;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int min_exponent = -16381;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent = 16384;
    static constexpr int max_exponent10 = 4932;

    static constexpr T min() noexcept { return Make(0x0001, 0x8000000000000000ull); }
    static constexpr T max() noexcept { return Make(0x7FFE, 0xFFFFFFFFFFFFFFFFull); }
    static constexpr T lowest() noexcept { return Make(0xFFFE, 0xFFFFFFFFFFFFFFFFull); }
    static constexpr T epsilon() noexcept { return Make(0x3FFF - 63, 0x8000000000000000ull); }
    static constexpr T denorm_min() noexcept { return Make(0x0000, 1); }
    static constexpr T infinity() noexcept { return Make(0x7FFF, 0x8000000000000000ull); }
    static constexpr T quiet_NaN() noexcept { return Make(0x7FFF, 0xC000000000000000ull); }
    static constexpr T signaling_NaN() noexcept { return Make(0x7FFF, 0xA000000000000000ull); }
};
