// The number writers over every 80-bit pattern (zeros, subnormals,
// pseudo-denormals, unnormals, infinities, NaNs, pseudo-NaNs, all exponents)
// and every decimal count, negative and beyond 216 included.
//
// Input: ten bytes of the value (little-endian, as the unit stores it), then
// either one byte b (count b - 16) or four bytes (a signed 32-bit count).
//
// FormatReal always gives 23 characters, and a finite value's text reads
// back with ParseReal at position 0, with the sign and within the 15 digits
// written. FormatFixed's text has its grammar: "+Inf", "-Inf", "Nan", the
// two-digit scientific form from 2^120 on, or an optional "-", digits and,
// for a count above 0, "." and exactly min(count, 216) decimals; a finite
// value's fixed text reads back near the value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "calc/errors.h"
#include "calc/number_text.h"
#include "fuzz_support.h"

namespace windrake::fuzz {
namespace {

constexpr std::int32_t kMaxDecimals = 216;

// The class of an 80-bit pattern as the unit's arithmetic treats it.
enum class Encoding { kFinite, kInfinity, kNaN, kInvalid };

struct Pattern {
    Extended value;
    Encoding encoding;
};

Pattern FromBytes(const std::uint8_t* bytes) {
    Extended value = 0;
    std::memcpy(&value, bytes, 10);
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes, 8);
    const unsigned exponent = (bytes[8] | (static_cast<unsigned>(bytes[9]) << 8)) & 0x7FFFu;
    const bool integerBit = (significand >> 63) != 0;
    Encoding encoding = Encoding::kFinite;
    if (exponent == 0x7FFF) {
        if (!integerBit) {
            encoding = Encoding::kInvalid;  // pseudo-infinity, pseudo-NaN
        } else {
            encoding = significand << 1 == 0 ? Encoding::kInfinity : Encoding::kNaN;
        }
    } else if (exponent != 0 && !integerBit) {
        encoding = Encoding::kInvalid;  // unnormal
    }
    // Exponent 0 with the integer bit set, a pseudo-denormal, is a valid operand.
    return {value, encoding};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view s) {
    for (const char c : s) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

bool IsNonFiniteWord(std::string_view s) { return s == "+Inf" || s == "-Inf" || s == "Nan"; }

// " 1.3E+0036": sign character, digit, ".", digit, "E+", four digits.
bool IsTwoDigitScientific(std::string_view s) {
    return s.size() == 10 && (s[0] == ' ' || s[0] == '-') && IsDigit(s[1]) && s[2] == '.' &&
           IsDigit(s[3]) && s.substr(4, 2) == "E+" && AllDigits(s.substr(6));
}

bool IsFixed(std::string_view s, std::int32_t decimals) {
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    const std::size_t point = s.find('.');
    const std::string_view integer = s.substr(0, point);
    if (integer.empty() || !AllDigits(integer)) return false;
    if (decimals == 0) return point == std::string_view::npos;
    if (point == std::string_view::npos) return false;
    const std::string_view fraction = s.substr(point + 1);
    return fraction.size() == static_cast<std::size_t>(decimals) && AllDigits(fraction);
}

Extended ReadBack(const std::string& text, std::string_view what) {
    RealParse parsed{};
    try {
        parsed = ParseReal(text);
    } catch (const EMathError& e) {
        Fail(what, text + " does not read back: " + e.Message());
    }
    Require(parsed.errorPos == 0, what, text + " does not read back at position 0");
    return parsed.value;
}

void CheckFormatReal(const Pattern& p) {
    const std::string text = FormatReal(p.value);
    Require(text.size() == 23, "FormatReal: 23 characters", text);
    if (p.encoding == Encoding::kInfinity) {
        Require(text == std::string(19, ' ') + (std::signbit(p.value) ? "-Inf" : "+Inf"),
                "FormatReal: an infinity", text);
    }
    if (p.encoding == Encoding::kNaN) {
        Require(text == std::string(20, ' ') + "Nan", "FormatReal: a NaN", text);
    }
    if (p.encoding != Encoding::kFinite) return;

    Require(text[0] == (std::signbit(p.value) ? '-' : ' '), "FormatReal: the sign", text);
    const Extended back = ReadBack(text, "FormatReal: reads back");
    Require(std::signbit(back) == std::signbit(p.value), "FormatReal: reads back with its sign",
            text);
    // 15 significant digits: within half a unit of the 15th digit, plus the
    // few roundings of reading the text back.
    const Extended magnitude = std::fabs(p.value);
    if (magnitude >= std::numeric_limits<Extended>::min()) {
        Require(std::fabs(back - p.value) <= magnitude * 5.1e-15L,
                "FormatReal: reads back within its 15 digits", text);
    }
}

void CheckFormatFixed(const Pattern& p, std::int32_t decimals) {
    const std::string text = FormatFixed(p.value, decimals);
    const std::int32_t d = decimals < 0 ? 0 : (decimals > kMaxDecimals ? kMaxDecimals : decimals);
    const std::string shown = text + " for " + std::to_string(decimals) + " decimals";
    Require(IsNonFiniteWord(text) || IsTwoDigitScientific(text) || IsFixed(text, d),
            "FormatFixed: the text has its grammar", shown);
    if (p.encoding == Encoding::kInfinity) {
        Require(text == (std::signbit(p.value) ? "-Inf" : "+Inf"), "FormatFixed: an infinity",
                shown);
    }
    if (p.encoding == Encoding::kNaN) Require(text == "Nan", "FormatFixed: a NaN", shown);
    if (p.encoding != Encoding::kFinite) return;

    const Extended magnitude = std::fabs(p.value);
    const bool huge = magnitude >= 0x1p120L;
    Require(huge ? IsTwoDigitScientific(text) : IsFixed(text, d),
            "FormatFixed: the scientific form exactly from 2^120 on", shown);
    Require((text[0] == '-') == static_cast<bool>(std::signbit(p.value)),
            "FormatFixed: the sign", shown);
    if (huge) return;
    // Reduced to 17 decimals (below 10) or 18 significant digits, then
    // rounded to d decimals: within half a unit of the last decimal written,
    // plus the reduction and the roundings of reading the text back.
    const Extended back = ReadBack(text, "FormatFixed: reads back");
    const int kept = d < 17 ? d : 17;
    Extended unit = 1;
    for (int i = 0; i < kept; ++i) unit /= 10;
    Require(std::fabs(back - p.value) <= unit * 0.5L + magnitude * 1e-16L + 1e-17L,
            "FormatFixed: reads back near the value", shown);
}

}  // namespace
}  // namespace windrake::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 11) return -1;
    const windrake::fuzz::Pattern pattern = windrake::fuzz::FromBytes(data);
    std::int32_t decimals = static_cast<std::int32_t>(data[10]) - 16;
    if (size >= 14) std::memcpy(&decimals, data + 10, 4);
    windrake::fuzz::CheckFormatReal(pattern);
    windrake::fuzz::CheckFormatFixed(pattern, decimals);
    return 0;
}
