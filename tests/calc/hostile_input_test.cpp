// Bad and extreme input: the readers on empty, huge and arbitrary byte texts
// and the fixed form at extreme decimal counts and values. Run under the
// sanitizers too, where a read out of bounds stops the test.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "calc/number_text.h"
#include "test_support.h"

namespace windrake {
namespace {

// The grammars as regular expressions, written independently of the
// readers. For both, a prefix can still be completed to an accepted text
// exactly when it is accepted or becomes so with one more "0"; the error
// position is the first character after which that no longer holds.
const std::regex& RealGrammar() {
    static const std::regex grammar(" *[+-]?([0-9]*\\.?[0-9]*([eE][+-]?[0-9]+)?)");
    return grammar;
}

const std::regex& IntegerGrammar() {
    static const std::regex grammar(" *(([$xX]|0[xX])[0-9A-Fa-f]+|[+-]?[0-9]+)");
    return grammar;
}

bool RealAccepted(const std::string& text) {
    std::smatch match;
    return std::regex_match(text, match, RealGrammar()) && match.length(1) > 0;
}

bool IntegerAccepted(const std::string& text) {
    return std::regex_match(text, IntegerGrammar());
}

template <typename Accepted>
std::int32_t ExpectedErrorPos(const std::string& text, Accepted accepted) {
    for (std::size_t n = 1; n <= text.size(); ++n) {
        const std::string prefix = text.substr(0, n);
        if (!accepted(prefix) && !accepted(prefix + "0")) return static_cast<std::int32_t>(n);
    }
    return accepted(text) ? 0 : static_cast<std::int32_t>(text.size() + 1);
}

std::string Printable(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127) {
            out += c;
        } else {
            out += "\\x" + std::string(1, "0123456789abcdef"[byte >> 4]) +
                   std::string(1, "0123456789abcdef"[byte & 15]);
        }
    }
    return out;
}

// Every byte value in every position of a few short texts.
std::vector<std::string> EveryByteInEveryPosition(const std::vector<std::string>& bases) {
    std::vector<std::string> texts;
    for (const std::string& base : bases) {
        for (std::size_t at = 0; at < base.size(); ++at) {
            for (int byte = 0; byte < 256; ++byte) {
                std::string text = base;
                text[at] = static_cast<char>(byte);
                texts.push_back(text);
            }
        }
        for (int byte = 0; byte < 256; ++byte) texts.push_back(base + static_cast<char>(byte));
    }
    return texts;
}

TEST(HostileText, ParseRealPositionOnEveryByte) {
    // The long texts reach the eight-at-a-time reading of digits and of a
    // short exponent at the end.
    const auto texts = EveryByteInEveryPosition({"12.5e3", " -1.5", "0.40", "+.e-7", "1E+05", "  9",
                                                  "$1", "", "12345678.87654321e-12",
                                                  " 4.00000000000000E-0001"});
    for (const std::string& text : texts) {
        const RealParse parsed = ParseReal(text);
        ASSERT_EQ(parsed.errorPos, ExpectedErrorPos(text, RealAccepted)) << Printable(text);
    }
}

TEST(HostileText, ParseIntegerAndStrictIntegerOnEveryByte) {
    const auto texts =
        EveryByteInEveryPosition({" -123", "$1aF", "0x7f", "+42", "x10", "0", "9876543", ""});
    for (const std::string& text : texts) {
        const IntegerParse parsed = ParseInteger(text);
        ASSERT_EQ(parsed.errorPos, ExpectedErrorPos(text, IntegerAccepted)) << Printable(text);
        if (parsed.errorPos == 0) {
            const std::size_t start = text.find_first_not_of(' ');
            const std::string rest = text.substr(start);
            const bool hex = rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X' ||
                             (rest[0] == '0' && rest.size() > 1 &&
                              (rest[1] == 'x' || rest[1] == 'X'));
            const long long expected = hex ? std::stoll(rest.substr(rest[0] == '0' ? 2 : 1), nullptr, 16)
                                           : std::stoll(rest);
            ASSERT_EQ(parsed.value, expected) << Printable(text);
            ASSERT_EQ(StrictInteger(text), parsed.value);
        } else {
            try {
                StrictInteger(text);
                FAIL() << "accepted " << Printable(text);
            } catch (const EConvertError& e) {
                ASSERT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
            }
        }
    }
}

constexpr std::size_t kHuge = 100000;

struct HugeRealCase {
    std::string name;
    std::string text;
    std::int32_t errorPos;  // -1: EOverflow
    Extended value;
};

TEST(HostileText, HugeTextsForParseReal) {
    constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
    const std::int32_t end = static_cast<std::int32_t>(kHuge + 1);
    const HugeRealCase cases[] = {
        {"digits", std::string(kHuge, '7'), -1, 0},
        {"digits after a point", "." + std::string(kHuge - 1, '1'), -1, 0},
        {"zeros", std::string(kHuge, '0'), 0, 0},
        {"zeros after a point", "0." + std::string(kHuge - 2, '0'), 0, 0},
        {"one after many zero decimals", "." + std::string(kHuge - 2, '0') + "1", 0, 0},
        {"huge exponent", "1e" + std::string(kHuge - 2, '9'), 0, kInf},
        {"huge negative exponent", "1e-" + std::string(kHuge - 3, '9'), 0, 0},
        {"spaces", std::string(kHuge, ' '), end, 0},
        {"spaces then a digit", std::string(kHuge - 1, ' ') + "1", 0, 1},
        {"a digit then spaces", "1" + std::string(kHuge - 1, ' '), 2, 1},
        {"letters", std::string(kHuge, 'a'), 1, 0},
        {"signs", std::string(kHuge, '-'), 2, 0},
        {"points", std::string(kHuge, '.'), 2, 0},
        {"NUL bytes", std::string(kHuge, '\0'), 1, 0},
        // twenty digits stay below 2^64, so the partial mantissa is exact
        {"digits then NUL", std::string(20, '1') + std::string(kHuge - 20, '\0'), 21,
         11111111111111111111.0L},
    };
    for (const HugeRealCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.errorPos < 0) {
            EXPECT_THROW(ParseReal(c.text), EOverflow);
            continue;
        }
        const RealParse parsed = ParseReal(c.text);
        EXPECT_EQ(parsed.errorPos, c.errorPos);
        EXPECT_EQ(parsed.value, c.value);
    }
}

struct HugeIntegerCase {
    std::string name;
    std::string text;
    std::int32_t errorPos;
    std::int32_t value;
};

TEST(HostileText, HugeTextsForParseIntegerAndStrictInteger) {
    const HugeIntegerCase cases[] = {
        {"nines", std::string(kHuge, '9'), 10, 999999999},
        {"ones", std::string(kHuge, '1'), 11, 1111111111},
        {"zeros", std::string(kHuge, '0'), 0, 0},
        {"hex zeros", "$" + std::string(kHuge - 1, '0'), 0, 0},
        {"hex digits", "$" + std::string(kHuge - 1, 'F'), 10, -1},
        {"spaces", std::string(kHuge, ' '), static_cast<std::int32_t>(kHuge + 1), 0},
        {"letters", std::string(kHuge, 'z'), 1, 0},
        {"NUL bytes", std::string(kHuge, '\0'), 1, 0},
    };
    for (const HugeIntegerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const IntegerParse parsed = ParseInteger(c.text);
        EXPECT_EQ(parsed.errorPos, c.errorPos);
        EXPECT_EQ(parsed.value, c.value);
        if (c.errorPos == 0) {
            EXPECT_EQ(StrictInteger(c.text), c.value);
        } else {
            try {
                StrictInteger(c.text);
                ADD_FAILURE() << "accepted";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), "'" + c.text + "' is not a valid integer value");
            }
        }
    }
}

TEST(HostileText, EmptyTexts) {
    EXPECT_EQ(ParseReal("").errorPos, 1);
    EXPECT_EQ(ParseInteger("").errorPos, 1);
    EXPECT_THROW(StrictInteger(""), EConvertError);
    EXPECT_EQ(ParseReal(std::string_view()).errorPos, 1);
    EXPECT_EQ(ParseInteger(std::string_view()).errorPos, 1);
}

// Extreme values at extreme decimal counts: a count below 0 acts as 0, one
// above 216 as 216, and no text is longer than 255 characters.
TEST(HostileFormat, FormatFixedAtExtremeCountsAndValues) {
    constexpr Extended kLdMax = std::numeric_limits<Extended>::max();
    const Extended values[] = {0.4L,
                               -0.4L,
                               0.0L,
                               -0.0L,
                               123.456L,
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<Extended>::denorm_min(),
                               -std::numeric_limits<Extended>::min(),
                               testing::NextTowardZero(Extended(10.0)),
                               testing::NextTowardZero(Extended(0x1p120)),
                               -testing::NextTowardZero(Extended(0x1p120)),
                               Extended(0x1p120),
                               std::numeric_limits<double>::max(),
                               kLdMax,
                               -kLdMax};
    const std::int32_t counts[] = {INT_MIN, -1, 0, 1, 2, 17, 18, 215, 216, 217, 100000, INT_MAX};
    const std::regex scientificForm("[ -][1-9]\\.[0-9]E\\+[0-9]{4}");
    for (const Extended v : values) {
        const bool scientific = extended::Abs(v) >= Extended(0x1p120);
        for (const std::int32_t count : counts) {
            const std::int32_t d = count < 0 ? 0 : (count > 216 ? 216 : count);
            const std::string text = FormatFixed(v, count);
            SCOPED_TRACE(std::to_string(static_cast<double>(v)) + ", " + std::to_string(count));
            EXPECT_LE(text.size(), 255u);
            EXPECT_EQ(text, FormatFixed(v, d));
            if (scientific) {
                EXPECT_TRUE(std::regex_match(text, scientificForm))
                    << text;
                continue;
            }
            const std::string decimals = d > 0 ? "\\.[0-9]{" + std::to_string(d) + "}" : "";
            EXPECT_TRUE(std::regex_match(text, std::regex("-?(0|[1-9][0-9]{0,36})" + decimals)))
                << text;
            EXPECT_EQ(text[0] == '-', extended::SignBit(v)) << text;
        }
    }
    for (const std::int32_t count : counts) {
        EXPECT_EQ(FormatFixed(std::numeric_limits<Extended>::infinity(), count), "+Inf");
        EXPECT_EQ(FormatFixed(-std::numeric_limits<Extended>::infinity(), count), "-Inf");
        EXPECT_EQ(FormatFixed(std::numeric_limits<Extended>::quiet_NaN(), count), "Nan");
    }
    EXPECT_EQ(FormatFixed(std::numeric_limits<Extended>::denorm_min(), 216),
              "0." + std::string(216, '0'));
    EXPECT_EQ(FormatFixed(0.4L, 216), "0.40000000000000000" + std::string(199, '0'));
    EXPECT_EQ(FormatFixed(kLdMax, 2), " 1.2E+4932");
}

}  // namespace
}  // namespace windrake
