// Reading real number texts: accepted forms, error positions with the partial
// value, the overflow faults, and the narrowing of the result to a double.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "calc/number_text.h"
#include "test_support.h"

namespace windrake {
namespace {

using testing::BitsOf;
using testing::NearestDouble;

struct Accepted {
    std::string text;
    double narrowed;  // the double the caller keeps, sign of zero included
    friend std::ostream& operator<<(std::ostream& os, const Accepted& c) {
        return os << '"' << c.text.substr(0, 40) << '"';
    }
};

class ParseRealAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(ParseRealAccepts, GivesTheNarrowedValueAtPositionZero) {
    const Accepted& c = GetParam();
    const RealParse parsed = ParseReal(c.text);
    EXPECT_EQ(parsed.errorPos, 0);
    EXPECT_EQ(BitsOf(extended::ToDouble(parsed.value)), BitsOf(c.narrowed))
        << extended::ToDouble(parsed.value) << " instead of " << c.narrowed;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ParseRealAccepts,
    ::testing::Values(Accepted{"0.40", 0.4}, Accepted{" 1", 1.0}, Accepted{"5.", 5.0},
                      Accepted{".5", 0.5}, Accepted{"00012.500", 12.5},
                      Accepted{"1e+05", 100000.0}, Accepted{"1E5", 100000.0},
                      Accepted{"+7", 7.0}, Accepted{"-1.5", -1.5}, Accepted{"1e-0", 1.0},
                      Accepted{"   12.125", 12.125}, Accepted{"25E-1", 2.5},
                      // no digits at all is zero
                      Accepted{".", 0.0}, Accepted{"E5", 0.0}, Accepted{"+.E-3", 0.0},
                      Accepted{"-0", -0.0}, Accepted{"-.e1", -0.0}, Accepted{"-0.000", -0.0},
                      // the stored form of FormatReal reads back
                      Accepted{" 4.00000000000000E-0001", 0.4},
                      Accepted{"-1.50000000000000E+0000", -1.5},
                      Accepted{" 0.00000000000000E+0000", 0.0},
                      Accepted{"-0.00000000000000E+0000", -0.0},
                      // beyond the exponent range of every format, no fault
                      Accepted{"1e6000", std::numeric_limits<double>::infinity()},
                      Accepted{"0e6000", std::numeric_limits<double>::infinity()},
                      Accepted{"-1e6000", -std::numeric_limits<double>::infinity()},
                      Accepted{"1e99999999999999999999999", std::numeric_limits<double>::infinity()},
                      Accepted{"1e-6000", 0.0}, Accepted{"-1e-6000", -0.0},
                      Accepted{"1e-99999999999999999999999", 0.0},
                      // below the double range: zero without a fault
                      Accepted{"1e-400", 0.0},
                      // the exponent and the decimals cancel exactly
                      Accepted{"0." + std::string(5200, '0') + "1e5201", 1.0},
                      Accepted{"1" + std::string(300, '0') + "e-300", 1.0}));

struct Rejected {
    std::string text;
    std::int32_t errorPos;
    Extended value;  // the mantissa read so far, unsigned and unscaled
    friend std::ostream& operator<<(std::ostream& os, const Rejected& c) {
        return os << '"' << c.text << '"';
    }
};

class ParseRealRejects : public ::testing::TestWithParam<Rejected> {};

TEST_P(ParseRealRejects, ReportsFirstBadCharacterAndPartialMantissa) {
    const Rejected& c = GetParam();
    const RealParse parsed = ParseReal(c.text);
    EXPECT_EQ(parsed.errorPos, c.errorPos);
    EXPECT_EQ(BitsOf(parsed.value), BitsOf(c.value)) << static_cast<double>(parsed.value);
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ParseRealRejects,
    ::testing::Values(Rejected{"0,40", 2, 0.0L}, Rejected{"", 1, 0.0L}, Rejected{" ", 2, 0.0L},
                      Rejected{"1 ", 2, 1.0L}, Rejected{"$10", 1, 0.0L},
                      Rejected{"\t1", 1, 0.0L}, Rejected{"-", 2, 0.0L}, Rejected{"+", 2, 0.0L},
                      Rejected{"1e", 3, 1.0L}, Rejected{"1E+", 4, 1.0L},
                      Rejected{"2.5E", 5, 25.0L}, Rejected{"1.2.3", 4, 12.0L},
                      Rejected{"12x", 3, 12.0L}, Rejected{"12.5x", 5, 125.0L},
                      Rejected{"1e5x", 4, 1.0L}, Rejected{"-12.5x", 6, 125.0L},
                      Rejected{"0x10", 2, 0.0L}, Rejected{"Nan", 1, 0.0L},
                      Rejected{"+Inf", 2, 0.0L}, Rejected{std::string(19, ' ') + "+Inf", 21, 0.0L},
                      Rejected{"--1", 2, 0.0L}, Rejected{"1e+-2", 4, 1.0L},
                      Rejected{"1e2.5", 4, 1.0L}, Rejected{"1e2e3", 4, 1.0L},
                      Rejected{"1\n", 2, 1.0L}, Rejected{std::string("1\0", 2), 2, 1.0L},
                      Rejected{std::string("\0001", 2), 1, 0.0L}, Rejected{"\xA0" "1", 1, 0.0L},
                      Rejected{"1.5e", 5, 15.0L}));

// Faults inside the parse: the mantissa as one whole number, or the scaled
// result, beyond the extended range.
TEST(ParseRealFaults, OverflowOfResultOrMantissaIsEOverflow) {
    const std::string overflowing[] = {
        "1e4933", "1e5000", "-1e5000", "0.5e5120", "1" + std::string(4933, '0'),
        // the exponent would bring the value back to 1, but the mantissa
        // digits read as one whole number are already too large
        "1" + std::string(4933, '0') + "e-4933", "." + std::string(4933, '9')};
    for (const std::string& text : overflowing) {
        EXPECT_THROW(ParseReal(text), EOverflow) << text.substr(0, 20);
    }
}

TEST(ParseRealFaults, ValuesBetweenDoubleAndExtendedRangeParseButDoNotNarrow) {
    const RealParse top = ParseReal("1e4932");
    EXPECT_EQ(top.errorPos, 0);
    EXPECT_TRUE(extended::IsFinite(top.value));

    const RealParse big = ParseReal("1e400");
    ASSERT_EQ(big.errorPos, 0);
    EXPECT_NEAR(static_cast<double>(big.value / 1e400L), 1.0, 1e-18);
    EXPECT_THROW(extended::ToDouble(big.value), EOverflow);

    const RealParse tiny = ParseReal("1e-400");
    ASSERT_EQ(tiny.errorPos, 0);
    EXPECT_GT(tiny.value, 0.0L);
    EXPECT_EQ(extended::ToDouble(tiny.value), 0.0);
}

// Up to 19 digits the mantissa is exact, and with at most 27 decimals the
// scaling is one division by an exact power of ten: the result is then the
// correctly rounded value of the text, wherever the point stands and however
// the digits fall into groups of eight.
TEST(ParseRealDigits, ExactMantissaWithThePointAnywhere) {
    const std::string digits = "9876543210123456789";
    for (std::size_t length = 1; length <= digits.size(); ++length) {
        for (std::size_t point = 0; point <= length; ++point) {
            for (const char* exponent : {"", "e0", "E-0003", "e+12345678"}) {
                std::string text = digits.substr(0, length);
                text.insert(point, ".");
                text = "  -" + text + exponent;
                const RealParse parsed = ParseReal(text);
                ASSERT_EQ(parsed.errorPos, 0) << text;
                const Extended expected = *exponent == 'e' && exponent[2] == '1'
                                              ? -std::numeric_limits<Extended>::infinity()
                                              : testing::NearestExtended(text);
                ASSERT_EQ(BitsOf(parsed.value), BitsOf(expected)) << text;
            }
        }
    }
}

// Every text with one, two or three decimals below 100 narrows to the double
// nearest its decimal value: the order of scaling keeps the one extended
// rounding from ever deciding the double.
TEST(ParseRealNarrowing, ShortDecimalsGiveTheNearestDouble) {
    for (int decimals = 1; decimals <= 3; ++decimals) {
        const int scale = decimals == 1 ? 10 : (decimals == 2 ? 100 : 1000);
        for (int n = 0; n < 100 * scale; ++n) {
            std::string fraction = std::to_string(n % scale);
            fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
            const std::string text = std::to_string(n / scale) + "." + fraction;
            const RealParse parsed = ParseReal(text);
            ASSERT_EQ(parsed.errorPos, 0) << text;
            ASSERT_EQ(BitsOf(extended::ToDouble(parsed.value)), BitsOf(NearestDouble(text)))
                << text;
        }
    }
}

}  // namespace
}  // namespace windrake
