// The number readers on arbitrary bytes, against a second reading of their
// grammars written out here step by step: the same error position, the same
// value (partial values on failure included), and no error kinds beyond the
// contract: EOverflow from ParseReal, EConvertError from StrictInteger
// exactly when ParseInteger rejects the text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/errors.h"
#include "calc/number_text.h"
#include "fuzz_support.h"

namespace windrake::fuzz {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::int32_t Position(std::size_t index) { return static_cast<std::int32_t>(index + 1); }

struct ExpectedReal {
    std::int32_t errorPos;
    Extended mantissa;  // unsigned, unscaled: the value on failure
    bool negative;
};

ExpectedReal ReadReal(std::string_view s) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && s[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    Extended m = 0;
    if (i == n) return {Position(n), m, negative};
    bool point = false;
    for (; i < n && s[i] != 'E' && s[i] != 'e'; ++i) {
        if (IsDigit(s[i])) {
            m = m * 10;
            m = m + (s[i] - '0');
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            return {Position(i), m, negative};
        }
    }
    if (i == n) return {0, m, negative};
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    if (i == n) return {Position(n), m, negative};
    if (!IsDigit(s[i])) return {Position(i), m, negative};
    while (i < n && IsDigit(s[i])) ++i;
    return {i == n ? 0 : Position(i), m, negative};
}

struct ExpectedInteger {
    std::int32_t errorPos;
    std::uint32_t bits;  // the value's 32-bit pattern
};

ExpectedInteger ReadInteger(std::string_view s) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && s[i] == ' ') ++i;
    if (i == n) return {Position(n), 0};
    std::size_t prefix = 0;
    if (s[i] == '$' || s[i] == 'x' || s[i] == 'X') {
        prefix = 1;
    } else if (s[i] == '0' && i + 1 < n && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        prefix = 2;
    }
    if (prefix > 0) {
        i += prefix;
        if (i == n) return {Position(n), 0};
        std::uint32_t p = 0;
        for (; i < n; ++i) {
            const int digit = HexDigit(s[i]);
            if (digit < 0 || p > 0x0FFFFFFFu) return {Position(i), p};
            p = p * 16 + static_cast<std::uint32_t>(digit);
        }
        return {0, p};
    }
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
    if (i == n) return {Position(n), 0};
    std::uint32_t a = 0;
    for (; i < n; ++i) {
        if (!IsDigit(s[i]) || a > 214748364u) return {Position(i), a};
        a = a * 10 + static_cast<std::uint32_t>(s[i] - '0');
    }
    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    const std::uint32_t signedBits = negative ? 0u - a : a;
    return {a <= limit ? 0 : Position(n), signedBits};
}

bool SameBits(Extended a, Extended b) {
    unsigned char x[10];
    unsigned char y[10];
    std::memcpy(x, &a, 10);
    std::memcpy(y, &b, 10);
    return std::memcmp(x, y, 10) == 0;
}

void CheckParseReal(std::string_view text) {
    const ExpectedReal expected = ReadReal(text);
    RealParse parsed{};
    try {
        parsed = ParseReal(text);
    } catch (const EOverflow&) {
        return;  // the mantissa or the scaled result beyond the extended range
    }
    const std::string shown = Escaped(text.substr(0, 80));
    Require(parsed.errorPos >= 0 && parsed.errorPos <= Position(text.size()),
            "ParseReal: error position within [0, length + 1]", shown);
    Require(parsed.errorPos == expected.errorPos, "ParseReal: error position as the grammar says",
            shown + " gave " + std::to_string(parsed.errorPos) + ", expected " +
                std::to_string(expected.errorPos));
    Require(std::isfinite(expected.mantissa),
            "ParseReal: mantissa digits beyond the extended range are EOverflow", shown);
    if (parsed.errorPos != 0) {
        Require(SameBits(parsed.value, expected.mantissa),
                "ParseReal: the value on failure is the mantissa read so far", shown);
    } else {
        Require(!std::isnan(parsed.value), "ParseReal: an accepted text is a number", shown);
        Require(std::signbit(parsed.value) == expected.negative,
                "ParseReal: the sign of the text", shown);
    }
}

void CheckParseInteger(std::string_view text) {
    const ExpectedInteger expected = ReadInteger(text);
    const IntegerParse parsed = ParseInteger(text);
    const std::string shown = Escaped(text.substr(0, 80));
    Require(parsed.errorPos >= 0 && parsed.errorPos <= Position(text.size()),
            "ParseInteger: error position within [0, length + 1]", shown);
    Require(parsed.errorPos == expected.errorPos,
            "ParseInteger: error position as the grammar says",
            shown + " gave " + std::to_string(parsed.errorPos) + ", expected " +
                std::to_string(expected.errorPos));
    Require(static_cast<std::uint32_t>(parsed.value) == expected.bits,
            "ParseInteger: value (partial on failure) as the grammar says",
            shown + " gave " + std::to_string(parsed.value));

    bool rejected = false;
    try {
        const std::int32_t value = StrictInteger(text);
        Require(value == parsed.value, "StrictInteger: the value ParseInteger gives", shown);
    } catch (const EConvertError& e) {
        rejected = true;
        Require(e.Message() == "'" + std::string(text) + "' is not a valid integer value",
                "StrictInteger: the message names the text unchanged", shown);
    }
    Require(rejected == (parsed.errorPos != 0),
            "StrictInteger: EConvertError exactly when ParseInteger rejects", shown);
}

}  // namespace
}  // namespace windrake::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    windrake::fuzz::CheckParseReal(text);
    windrake::fuzz::CheckParseInteger(text);
    return 0;
}
