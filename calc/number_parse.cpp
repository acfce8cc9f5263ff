// The readers of number texts. One pass from left to right, stopping at the
// first character that breaks the grammar; only the space is ever skipped.

#include <bit>
#include <cstring>
#include <limits>

#include "calc/decimal_scaling.h"
#include "calc/number_text.h"
#include "calc/power_of_ten.h"
#include "calc/text_characters.h"

namespace windrake {

namespace {

using text::HexDigitValue;
using text::IsDigit;

// 1-based position of index i (the end of the text is length + 1). A text
// longer than the position type can count reports the last countable place.
std::int32_t PositionOf(std::size_t i) {
    constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    return i >= kMax ? std::numeric_limits<std::int32_t>::max()
                     : static_cast<std::int32_t>(i + 1);
}

std::size_t SkipSpaces(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

// Digits are read eight characters at a time, as one 64-bit word whose
// lowest byte is the first character.

// How many of eight characters (the first in the lowest byte) are "0" to
// "9" before the first other one. A byte is a digit exactly when its high
// nibble is 3 and adding 6 keeps it so; a carry out of a byte of 0xFA or
// more only reaches bytes after that non-digit.
int LeadingDigits(std::uint64_t eight) {
    constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ull;
    const std::uint64_t other =
        ((eight & kHigh) | (((eight + 0x0606060606060606ull) & kHigh) >> 4)) ^
        0x3333333333333333ull;
    return other == 0 ? 8 : std::countr_zero(other) / 8;
}

// The value of eight digit characters as one number: pairs, then
// quadruples, then the whole, each combined in one multiplication.
std::uint64_t EightDigitsValue(std::uint64_t eight) {
    eight -= 0x3030303030303030ull;
    eight = eight * 10 + (eight >> 8);
    return ((eight & 0x000000FF000000FFull) * (100 + (1000000ull << 32)) +
            ((eight >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32))) >>
           32;
}

// The exponent digits text[i..] when they are at most eight, all digits, and
// the text has eight characters to read them in one piece: the last eight.
bool ShortExponent(std::string_view text, std::size_t i, std::int64_t& exponent) {
    const std::size_t count = text.size() - i;
    if (count > 8 || text.size() < 8) return false;
    std::uint64_t eight = 0;
    std::memcpy(&eight, text.data() + text.size() - 8, 8);
    const auto before = static_cast<int>(8 - count);  // bytes ahead of the exponent
    if (LeadingDigits(eight >> (8 * before)) < static_cast<int>(count)) return false;
    const std::uint64_t ahead = before == 0 ? 0 : ~0ull >> (8 * count);
    exponent = static_cast<std::int64_t>(
        EightDigitsValue((eight & ~ahead) | (0x3030303030303030ull & ahead)));
    return true;
}

// The mantissa digits as one whole number M: M := M × 10 + digit, each step
// rounded to extended, and an overflow of M a fault even when the exponent
// would bring the value back into range. The first 19 digits keep M below
// 2^64, where both steps are exact, so they are gathered as an integer (eight
// at a time where the text has them) with the same result.
class MantissaReader {
public:
    // Reads the digits from text[i] on; returns the index of the first
    // character that is not a digit.
    [[gnu::always_inline]] std::size_t Read(std::string_view text, std::size_t i) {
        const std::size_t end = text.size();
        while (!wide_) {
            if (digits_ <= kExactDigits - 8 && end - i >= 8) {
                std::uint64_t eight = 0;
                std::memcpy(&eight, text.data() + i, 8);
                const int n = LeadingDigits(eight);
                if (n == 0) return i;
                // The n digits move to the top bytes and "0"s fill the rest:
                // the same eight-digit value.
                if (n < 8) eight = (eight << (8 * (8 - n))) | (0x3030303030303030ull >> (8 * n));
                whole_ = whole_ * kTenToInteger[static_cast<std::size_t>(n)] + EightDigitsValue(eight);
                digits_ += n;
                i += static_cast<std::size_t>(n);
                if (n < 8) return i;
                continue;
            }
            if (i == end || !IsDigit(text[i])) return i;
            if (digits_ == kExactDigits) {
                value_ = static_cast<Extended>(whole_);
                wide_ = true;
                break;
            }
            whole_ = whole_ * 10 + static_cast<unsigned>(text[i] - '0');
            ++digits_;
            ++i;
        }
        for (; i < end && IsDigit(text[i]); ++i) {
            value_ = extended::Mul(value_, Extended(10.0));
            value_ = extended::Add(value_, static_cast<Extended>(text[i] - '0'));
        }
        return i;
    }

    [[gnu::always_inline]] Extended Value() const { return wide_ ? value_ : static_cast<Extended>(whole_); }

private:
    static constexpr int kExactDigits = 19;  // 10^19 − 1 < 2^64

    std::uint64_t whole_ = 0;
    int digits_ = 0;
    bool wide_ = false;
    Extended value_ = Extended(0.0);
};

}  // namespace

RealParse ParseReal(std::string_view text) {
    const std::size_t end = text.size();
    std::size_t i = SkipSpaces(text);
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == end) return {Extended(0.0), PositionOf(i)};

    // Mantissa: the digits before and after the one "." form one whole number.
    MantissaReader mantissa;
    i = mantissa.Read(text, i);
    std::int64_t decimals = 0;
    if (i < end && text[i] == '.') {
        const std::size_t first = ++i;
        i = mantissa.Read(text, i);
        decimals = static_cast<std::int64_t>(i - first);
    }
    const Extended m = mantissa.Value();
    if (i < end && text[i] != 'E' && text[i] != 'e') return {m, PositionOf(i)};

    // The exponent is taken in full; past the cap every value scales to
    // infinity or zero alike, so capping keeps the result exact.
    constexpr std::int64_t kExponentCap = 1'000'000'000'000LL;
    std::int64_t exponent = 0;
    if (i < end) {
        ++i;  // the "E"
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == end || !IsDigit(text[i])) return {m, PositionOf(i)};
        if (!ShortExponent(text, i, exponent)) {
            for (; i < end; ++i) {
                if (!IsDigit(text[i])) return {m, PositionOf(i)};
                if (exponent < kExponentCap) exponent = exponent * 10 + (text[i] - '0');
            }
        }
        if (negativeExponent) exponent = -exponent;
    }

    std::int64_t scale = exponent - decimals;
    if (scale > kScaleLimit) scale = kScaleLimit;
    if (scale < -kScaleLimit) scale = -kScaleLimit;
    Extended value = decimal::Scale(m, static_cast<std::int32_t>(scale));
    if (negative) value = -value;
    return {value, 0};
}

IntegerParse ParseInteger(std::string_view text) {
    const std::size_t end = text.size();
    std::size_t i = SkipSpaces(text);

    const bool hex = i < end && (text[i] == '$' || text[i] == 'x' || text[i] == 'X' ||
                                 (text[i] == '0' && i + 1 < end &&
                                  (text[i + 1] == 'x' || text[i + 1] == 'X')));
    if (hex) {
        i += text[i] == '0' ? 2 : 1;
        if (i == end) return {0, PositionOf(i)};
        std::uint32_t pattern = 0;
        for (; i < end; ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0 || pattern > 0x0FFFFFFFu) {
                return {static_cast<std::int32_t>(pattern), PositionOf(i)};
            }
            pattern = pattern * 16 + static_cast<std::uint32_t>(digit);
        }
        return {static_cast<std::int32_t>(pattern), 0};
    }

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == end) return {0, PositionOf(i)};
    std::uint32_t accumulated = 0;
    for (; i < end; ++i) {
        if (!IsDigit(text[i]) || accumulated > 214748364u) {
            return {static_cast<std::int32_t>(accumulated), PositionOf(i)};
        }
        accumulated = accumulated * 10 + static_cast<std::uint32_t>(text[i] - '0');
    }
    // Negation in unsigned arithmetic is the two's-complement pattern, which
    // is also what a failed range test leaves as the value.
    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    const std::uint32_t signedPattern = negative ? 0u - accumulated : accumulated;
    return {static_cast<std::int32_t>(signedPattern), accumulated > limit ? PositionOf(end) : 0};
}

std::int32_t StrictInteger(std::string_view text) {
    const IntegerParse parsed = ParseInteger(text);
    if (parsed.errorPos != 0) throw EConvertError::NotAnInteger(text);
    return parsed.value;
}

}  // namespace windrake
