// The two steps the parser and the formatters share: scaling by a power of
// ten over its whole range and at its limits, and the digit expansion over
// the whole extended range and outside its domain.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>
#include <string>

#include "calc/decimal_scaling.h"
#include "test_support.h"

namespace windrake {
namespace {

using testing::BitsOf;

// Every power the parser can reach lands within a few roundings of the
// correctly rounded value: a wrong index into any of the three tables would
// be off by a whole factor of ten or more.
TEST(ScaleByPowerOfTen, WholeExtendedRangeOfPowers) {
    for (int n = -4931; n <= 4932; ++n) {
        const Extended scaled = ScaleByPowerOfTen(1.0L, n);
        const Extended nearest = testing::NearestExtended("1e" + std::to_string(n));
        const Extended relative = (scaled - nearest) / nearest;
        ASSERT_LT(relative < 0 ? -relative : relative, 0x1p-61L) << "10^" << n;
    }
}

struct ScaleCase {
    Extended v;
    std::int32_t n;
    Extended result;
};

TEST(ScaleByPowerOfTen, LimitsAndSigns) {
    constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
    const ScaleCase cases[] = {
        {3.25L, 0, 3.25L},      {-3.25L, 0, -3.25L},    {0.0L, 5120, kInf},
        {-7.0L, 5120, kInf},    {1.0L, 99999, kInf},    {-7.0L, -5120, 0.0L},
        {1.0L, -99999, 0.0L},   {0.0L, 5119, 0.0L},     {1.0L, -5000, 0.0L},
        {12.0L, 2, 1200.0L},    {1200.0L, -2, 12.0L},   {1.0L, 27, 1e27L},
    };
    for (const ScaleCase& c : cases) {
        const Extended r = ScaleByPowerOfTen(c.v, c.n);
        EXPECT_EQ(BitsOf(r), BitsOf(c.result)) << static_cast<double>(c.v) << " e" << c.n;
    }
    // just below the extended range: subnormal, silently
    const Extended tiny = ScaleByPowerOfTen(1.0L, -4940);
    EXPECT_GT(tiny, 0.0L);
    EXPECT_LT(tiny, std::numeric_limits<Extended>::min());
}

TEST(ScaleByPowerOfTen, ProductBeyondTheRangeIsOverflow) {
    EXPECT_THROW(ScaleByPowerOfTen(1.0L, 4933), EOverflow);
    EXPECT_THROW(ScaleByPowerOfTen(-1.0L, 5119), EOverflow);
    EXPECT_THROW(ScaleByPowerOfTen(20.0L, 4931), EOverflow);
}

// Values without digits give 18 zeros rather than never returning; a
// negative value is expanded as its magnitude.
TEST(HostileFormat, ExpandDigitsOutsideItsDomain) {
    const Extended noDigits[] = {0.0L, -0.0L, std::numeric_limits<Extended>::infinity(),
                                 -std::numeric_limits<Extended>::infinity(),
                                 std::numeric_limits<Extended>::quiet_NaN()};
    for (const Extended m : noDigits) {
        const DecimalDigits expanded = ExpandDigits(m);
        EXPECT_EQ(std::string(expanded.digits), std::string(18, '0'));
        EXPECT_EQ(expanded.count, 18);
        EXPECT_EQ(expanded.exponent, 0);
    }
    const DecimalDigits negative = ExpandDigits(-0.4L);
    const DecimalDigits positive = ExpandDigits(0.4L);
    EXPECT_STREQ(negative.digits, positive.digits);
    EXPECT_EQ(negative.exponent, positive.exponent);
}

// WebAssembly runs the sweep below about a hundred times slower than x86:
// there it takes every 16th exponent, and every one of the 64 at each end of
// the range, where the subnormals and the largest values are.
#ifdef __EMSCRIPTEN__
constexpr int kExponentStride = 16;
#else
constexpr int kExponentStride = 1;
#endif
constexpr int kExponentsAtEachEnd = 64;

// The digit expansion of every binary exponent of the extended format, the
// subnormals included: 18 or 19 digits whose value is the argument to within
// the rounding of the last digit.
TEST(HostileFormat, ExpandDigitsOverTheWholeExtendedRange) {
    const int lowest = std::numeric_limits<Extended>::min_exponent - 64;  // denorm_min
    const int highest = std::numeric_limits<Extended>::max_exponent - 1;
    const std::regex digitString("[1-9][0-9]*");
    for (int e = lowest; e <= highest; ++e) {
        if ((e - lowest) % kExponentStride != 0 && e - lowest >= kExponentsAtEachEnd &&
            highest - e >= kExponentsAtEachEnd) {
            continue;
        }
        for (const Extended significand :
             {Extended(1.0), Extended(1.5), testing::NextTowardZero(Extended(2.0))}) {
            const Extended m = significand * testing::PowerOfTwo(e);
            if (m == 0 || !extended::IsFinite(m)) continue;
            const DecimalDigits expanded = ExpandDigits(m);
            const std::string digits(expanded.digits);
            ASSERT_EQ(static_cast<int>(digits.size()), expanded.count);
            ASSERT_TRUE(expanded.count == 18 || expanded.count == 19) << e;
            ASSERT_TRUE(std::regex_match(digits, digitString)) << digits;
            if (expanded.count == 19) {
                ASSERT_LE(digits.substr(0, 3), "160") << digits;
            }

            const std::string text = digits.substr(0, 1) + "." + digits.substr(1) + "e" +
                                     std::to_string(expanded.exponent);
            const Extended value = testing::NearestExtended(text);
            const Extended relative = extended::Abs(value - m) / m;
            ASSERT_LT(relative, 1e-16L) << "2^" << e << " expands to " << text;
        }
    }
}

}  // namespace
}  // namespace windrake
