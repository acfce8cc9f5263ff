// The stored real form over many random values: every finite value gives 23
// characters that read back, the stored form is a fixed point of storing, and
// decimals of 15 significant digits come back as the same double.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "calc/bit_cast.h"
#include "calc/number_text.h"
#include "test_support.h"

namespace windrake {
namespace {

using testing::BitsOf;

constexpr int kSamples = 200000;

// Random bit patterns cover every exponent and the subnormals evenly.
TEST(StoredRealForm, EveryFiniteDoubleReadsBackAndStoresAgainUnchanged) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < kSamples; ++i) {
        const double x = windrake::BitCast<double>(random());
        if (!std::isfinite(x)) continue;
        const std::string text = FormatReal(x);
        ASSERT_EQ(text.size(), 23u) << text;
        const RealParse parsed = ParseReal(text);
        ASSERT_EQ(parsed.errorPos, 0) << text;
        ASSERT_EQ(FormatReal(extended::ToDouble(parsed.value)), text) << text;
    }
}

// The text of the largest doubles rounds up past the double range: it reads
// back with position 0, but narrowing it is the overflow fault.
TEST(StoredRealForm, LargestDoublesDoNotNarrowBack) {
    for (const double x : {DBL_MAX, -DBL_MAX, std::nextafter(DBL_MAX, 0.0)}) {
        const RealParse parsed = ParseReal(FormatReal(x));
        EXPECT_EQ(parsed.errorPos, 0);
        EXPECT_THROW(extended::ToDouble(parsed.value), EOverflow);
    }
    // the largest 15-digit text below that band comes back as its double
    const double belowBand = 1.79769313486231e308;
    EXPECT_EQ(FormatReal(belowBand), " 1.79769313486231E+0308");
    EXPECT_EQ(extended::ToDouble(ParseReal(FormatReal(belowBand)).value), belowBand);
}

struct Decimal15 {
    std::uint64_t digits;  // 15 significant digits
    int exponent;          // of the first digit
    std::string Text() const {
        char text[48];
        std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(digits),
                      exponent - 14);
        return text;
    }
    std::string StoredForm() const {
        char text[48];
        const std::string d = std::to_string(digits);
        std::snprintf(text, sizeof text, " %c.%sE%c%04d", d[0], d.c_str() + 1,
                      exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
        return text;
    }
};

Decimal15 RandomDecimal(std::mt19937_64& random, int lowestExponent, int highestExponent) {
    std::uniform_int_distribution<std::uint64_t> digits(100000000000000ull, 999999999999999ull);
    std::uniform_int_distribution<int> exponent(lowestExponent, highestExponent);
    return {digits(random), exponent(random)};
}

// x is the double nearest a random 15-digit decimal over the normal range.
// Its stored text carries exactly those 15 digits. Reading the text back
// gives x, or where the extended result lies next to the middle between two
// doubles one of x's neighbours: the parse rounds to extended and the caller
// rounds again to double, so exact return is not promised for every x.
TEST(StoredRealForm, FifteenDigitDecimalsReadBackWithinOneUnit) {
    std::mt19937_64 random(15);
    int checked = 0;
    int exact = 0;
    for (int i = 0; i < kSamples; ++i) {
        const Decimal15 decimal = RandomDecimal(random, -307, 308);
        const double x = testing::NearestDouble(decimal.Text());
        if (x > DBL_MAX || x < DBL_MIN) continue;
        ++checked;
        const std::string text = FormatReal(x);
        ASSERT_EQ(text, decimal.StoredForm());
        const double back = extended::ToDouble(ParseReal(text).value);
        if (BitsOf(back) == BitsOf(x)) {
            ++exact;
        } else {
            ASSERT_TRUE(back == std::nextafter(x, 0.0) || back == std::nextafter(x, 2 * x))
                << text << " gave " << back;
        }
    }
    // the neighbour is the rare case (about one value in four thousand)
    EXPECT_GT(exact, checked - checked / 1000);
}

// Where the parse needs one rounding only (the scale is a power of ten up to
// 10^27, which is exact), its extended result is the correctly rounded value
// of the text; where it needs none (integers below 2^64), the double is exact.
TEST(StoredRealForm, SingleRoundingParsesAreCorrectlyRounded) {
    std::mt19937_64 random(27);
    for (int i = 0; i < kSamples / 4; ++i) {
        const Decimal15 decimal = RandomDecimal(random, 14 - 27, 14 + 27);
        const std::string text = decimal.StoredForm();
        const RealParse parsed = ParseReal(text);
        ASSERT_EQ(parsed.errorPos, 0);
        ASSERT_EQ(BitsOf(parsed.value), BitsOf(testing::NearestExtended(decimal.Text()))) << text;
    }
    for (int i = 0; i < kSamples / 4; ++i) {
        const Decimal15 decimal = RandomDecimal(random, 14, 18);
        const double x = testing::NearestDouble(decimal.Text());
        ASSERT_EQ(BitsOf(extended::ToDouble(ParseReal(FormatReal(x)).value)), BitsOf(x))
            << decimal.Text();
    }
}

}  // namespace
}  // namespace windrake
