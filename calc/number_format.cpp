// The writers of number texts. A finite value is first reduced to a decimal
// digit string, its 18 or 19 significant digits (in FormatFixed, below 10,
// the value to 17 decimals), and that string is rounded half away from
// zero at the last digit kept; the result can differ from rounding the exact
// value, and that difference is part of the stored format.

#include <algorithm>
#include <charconv>
#include <cstring>

#include "calc/decimal_scaling.h"
#include "calc/number_text.h"
#include "calc/power_of_ten.h"
#include "calc/wide_integer.h"

namespace windrake {

namespace {

constexpr std::int32_t kMaxDecimals = 216;

// Adds one at digits[last], carrying through nines. Returns true when the
// carry ran out of the first digit (the digits are then all "0").
bool IncrementDigits(char* digits, std::size_t last) {
    for (std::size_t i = last + 1; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

std::string NonFinite(Extended v, std::size_t width) {
    const char* word = extended::IsNaN(v) ? "Nan" : (extended::SignBit(v) ? "-Inf" : "+Inf");
    const std::size_t length = std::strlen(word);
    std::string out(width > length ? width - length : 0, ' ');
    out += word;
    return out;
}

// The sign bit of a finite value. A comparison answers for every value but
// zero; only zero needs the sign bit itself, whose test stalls the unit.
bool Negative(Extended v) { return v != 0 ? v < 0 : extended::SignBit(v); }

// The scientific form with q significant digits in a field of width w.
[[gnu::always_inline]] inline std::string ScientificForm(Extended v, int q, int width) {
    char digits[24];
    int exponent = 0;
    if (v == 0) {
        std::memset(digits, '0', static_cast<std::size_t>(q));
    } else {
        exponent = decimal::Expand(extended::Abs(v), digits).exponent;
        if (digits[q] >= '5' && IncrementDigits(digits, static_cast<std::size_t>(q - 1))) {
            digits[0] = '1';
            ++exponent;
        }
    }

    // At most 23 characters for the widths in use; built in place and copied
    // into the result once.
    char text[32];
    const std::size_t lead = static_cast<std::size_t>(width - q - 8 > 0 ? width - q - 8 : 0);
    std::memset(text, ' ', lead);
    char* p = text + lead;
    *p++ = Negative(v) ? '-' : ' ';
    *p++ = digits[0];
    *p++ = '.';
    std::memcpy(p, digits + 1, static_cast<std::size_t>(q - 1));
    p += q - 1;
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    std::memcpy(p, decimal::kDigitPairs + 2 * (magnitude / 100), 2);
    std::memcpy(p + 2, decimal::kDigitPairs + 2 * (magnitude % 100), 2);
    p += 4;
    return std::string(text, p);
}

// The digit string of n without its last `Dropped` digits, rounded half up
// on the first digit dropped alone: the digits after it never count, as in
// the rounding of the written-out string.
template <int Dropped>
std::uint64_t KeptDigits(std::uint64_t n) {
    const std::uint64_t upToRounding = n / kTenToInteger[Dropped - 1];
    return upToRounding / 10 + (upToRounding % 10 >= 5 ? 1 : 0);
}

// The same for a count known only at run time (1 to 18). Each case divides
// by a constant, which takes a multiplication instead of a division.
std::uint64_t KeptDigits(std::uint64_t n, int dropped) {
    switch (dropped) {
        case 1: return KeptDigits<1>(n);
        case 2: return KeptDigits<2>(n);
        case 3: return KeptDigits<3>(n);
        case 4: return KeptDigits<4>(n);
        case 5: return KeptDigits<5>(n);
        case 6: return KeptDigits<6>(n);
        case 7: return KeptDigits<7>(n);
        case 8: return KeptDigits<8>(n);
        case 9: return KeptDigits<9>(n);
        case 10: return KeptDigits<10>(n);
        case 11: return KeptDigits<11>(n);
        case 12: return KeptDigits<12>(n);
        case 13: return KeptDigits<13>(n);
        case 14: return KeptDigits<14>(n);
        case 15: return KeptDigits<15>(n);
        case 16: return KeptDigits<16>(n);
        case 17: return KeptDigits<17>(n);
        default: return KeptDigits<18>(n);
    }
}

// FormatFixed when the rounding falls inside the digits of the integer n
// (`count` digits with leading zeros, `integerDigits` of them before the
// point, count > integerDigits + d): the kept digits as one integer, so the
// digit string is never written out in full.
std::string FixedFromInteger(bool negative, std::uint64_t n, int count, int integerDigits,
                             int d) {
    const int keptCount = integerDigits + d;
    const std::uint64_t kept = KeptDigits(n, count - keptCount);
    // A carry through all nines adds a leading "1".
    const int width =
        keptCount + (kept >= kTenToInteger[static_cast<std::size_t>(keptCount)] ? 1 : 0);
    const int integerWidth = width - d;

    std::string out(15, '\0');
    if (width <= 8) {
        // The characters packed into one integer, the first in the lowest
        // byte, so that a short text is assembled in registers and stored
        // once: bytes written in pieces and read back as one would wait for
        // the pieces.
        const std::uint64_t digits =
            decimal::EightDigitsText(static_cast<std::uint32_t>(kept)) >> (8 * (8 - width));
        wide::U128 text{0, digits};
        if (d > 0) {
            // Here the integer part has at most seven digits.
            const std::uint64_t integerMask = (std::uint64_t{1} << (8 * integerWidth)) - 1;
            text = wide::Or({0, (digits & integerMask) | (std::uint64_t{'.'} << (8 * integerWidth))},
                            wide::ShiftLeft({0, digits & ~integerMask}, 8));
        }
        if (negative) text = wide::Or(wide::ShiftLeft(text, 8), {0, '-'});
        const std::size_t length =
            static_cast<std::size_t>(width + (d > 0 ? 1 : 0) + (negative ? 1 : 0));
        // At most ten characters: two overlapping words, stored straight
        // into the result, then cut to length.
        const std::uint64_t low = text.low;
        const std::uint64_t high = wide::ShiftRight(text, 56).low;
        std::memcpy(out.data(), &low, 8);
        std::memcpy(out.data() + 7, &high, 8);
        out.resize(length);
        return out;
    }

    // The kept digits (width ≤ 19, so kept < 10^19) as exactly 19
    // characters, leading zeros included; the text takes the last `width`.
    char digits[19];
    decimal::WriteDigits(kept, digits, 19);
    const char* const first = digits + 19 - width;

    char text[64];
    char* end = text;
    if (negative) *end++ = '-';
    end = std::copy_n(first, integerWidth, end);
    if (d > 0) {
        *end++ = '.';
        end = std::copy_n(first + integerWidth, d, end);
    }
    out.assign(text, end);
    return out;
}

template <typename Int>
std::string IntegerText(Int v) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string FormatReal(Extended v) {
    constexpr int kDigits = 15;
    constexpr int kWidth = 23;
    if (!extended::IsFinite(v)) return NonFinite(v, kWidth);
    return ScientificForm(v, kDigits, kWidth);
}

std::string FormatFixed(Extended v, std::int32_t decimals) {
    if (!extended::IsFinite(v)) return NonFinite(v, 0);
    const std::size_t d = static_cast<std::size_t>(
        decimals < 0 ? 0 : (decimals > kMaxDecimals ? kMaxDecimals : decimals));
    const Extended magnitude = extended::Abs(v);
    const Extended kTwoTo120 = 0x1p120;
    if (magnitude >= kTwoTo120) return ScientificForm(v, 2, 0);

    // The integer digits, then the decimals. Whatever is not answered on a
    // shorter path needs more digits than the value has: the rest are zeros,
    // and no digit is left over to round at.
    char digits[38 + kMaxDecimals];
    std::size_t integerDigits = 0;
    std::size_t available = 0;  // integer digits and decimals filled in
    if (magnitude < 10) {
        // Below 10 the product cannot overflow.
        const std::uint64_t n = extended::RoundToInteger(magnitude * kTenToSmall[17]);
        integerDigits = n >= 1'000'000'000'000'000'000ULL ? 2 : 1;
        available = integerDigits + 17;
        if (d < 17) {
            return FixedFromInteger(Negative(v), n, static_cast<int>(available),
                                    static_cast<int>(integerDigits), static_cast<int>(d));
        }
        decimal::WriteDigits(n, digits, static_cast<int>(available));
    } else {
        const decimal::IntegerExpansion expanded = decimal::ExpandToInteger(magnitude);
        integerDigits = static_cast<std::size_t>(expanded.exponent) + 1;
        available = static_cast<std::size_t>(expanded.count);
        if (integerDigits + d < available) {
            return FixedFromInteger(Negative(v), expanded.n, expanded.count,
                                    static_cast<int>(integerDigits), static_cast<int>(d));
        }
        decimal::WriteDigits(expanded.n, digits, expanded.count);
    }
    std::memset(digits + available, '0', integerDigits + d - available);

    // Integer part, point and decimals go into one buffer and from there into
    // the result. The copies have fixed sizes where they can, so they need
    // no library call; the bytes copied beyond the text are overwritten or
    // left out.
    char text[1 + 40 + 1 + kMaxDecimals + 32];
    char* out = text;
    if (Negative(v)) *out++ = '-';
    std::memcpy(out, digits, 40);
    out += integerDigits;
    if (d > 0) {
        *out++ = '.';
        const char* const decimalDigits = digits + integerDigits;
        if (d <= 32) {
            std::memcpy(out, decimalDigits, 32);
        } else {
            std::memcpy(out, decimalDigits, d);
        }
        out += d;
    }
    return std::string(text, out);
}

std::string FormatInteger(std::int32_t v) { return IntegerText(v); }
std::string FormatInteger(std::int64_t v) { return IntegerText(v); }

std::int64_t TruncToInt64(Extended v) {
    // Exactly the values from -2^63 up to, not including, 2^63 truncate into
    // the signed 64-bit range: at that magnitude the extended spacing is 1,
    // so no value lies between -2^63 - 1 and -2^63.
    const Extended kMin = -0x1p63;
    const Extended kAboveMax = 0x1p63;
    if (!(v >= kMin && v < kAboveMax)) throw EInvalidOp();
    return static_cast<std::int64_t>(v);
}

}  // namespace windrake
