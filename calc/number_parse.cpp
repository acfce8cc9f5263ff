// The readers of number texts. One pass from left to right, stopping at the
// first character that breaks the grammar; only the space is ever skipped.

#include <limits>

#include "calc/number_text.h"

namespace windrake {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

RealParse ParseReal(std::string_view text) {
    const std::size_t end = text.size();
    std::size_t i = SkipSpaces(text);
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == end) return {0.0L, PositionOf(i)};

    // The mantissa is one whole number M; overflow of M is a fault even when
    // the exponent would bring the value back into range.
    Extended mantissa = 0.0L;
    std::int64_t decimals = 0;
    bool seenPoint = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            mantissa = extended::Mul(mantissa, 10.0L);
            mantissa = extended::Add(mantissa, static_cast<Extended>(c - '0'));
            if (seenPoint) ++decimals;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c == 'E' || c == 'e') {
            break;
        } else {
            return {mantissa, PositionOf(i)};
        }
    }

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
        if (i == end || !IsDigit(text[i])) return {mantissa, PositionOf(i)};
        for (; i < end; ++i) {
            if (!IsDigit(text[i])) return {mantissa, PositionOf(i)};
            if (exponent < kExponentCap) exponent = exponent * 10 + (text[i] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }

    std::int64_t scale = exponent - decimals;
    if (scale > 5120) scale = 5120;
    if (scale < -5120) scale = -5120;
    Extended value = ScaleByPowerOfTen(mantissa, static_cast<std::int32_t>(scale));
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
