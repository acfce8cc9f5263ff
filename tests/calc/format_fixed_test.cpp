// The fixed form with a given number of decimals: reduction to a decimal
// digit string first, then rounding of that string half away from zero.

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

#include "calc/number_text.h"

namespace windrake {
namespace {

struct FixedCase {
    Extended value;
    std::int32_t decimals;
    std::string text;
    friend std::ostream& operator<<(std::ostream& os, const FixedCase& c) {
        return os << '"' << c.text << "\" with " << c.decimals << " decimals";
    }
};

class FormatFixedCases : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedCases, GivesTheText) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Signs, FormatFixedCases,
    ::testing::Values(FixedCase{0.4, 2, "0.40"}, FixedCase{-0.4, 2, "-0.40"},
                      FixedCase{0.0, 2, "0.00"}, FixedCase{-0.0, 2, "-0.00"},
                      FixedCase{-0.001, 2, "-0.00"}, FixedCase{-0.4, 0, "-0"},
                      FixedCase{0.0, 0, "0"}, FixedCase{123.456, 2, "123.46"},
                      FixedCase{9.999, 2, "10.00"}, FixedCase{9.5, 0, "10"},
                      FixedCase{99.5, 0, "100"}, FixedCase{-999.96, 1, "-1000.0"}));

INSTANTIATE_TEST_SUITE_P(
    HalvesAwayFromZero, FormatFixedCases,
    ::testing::Values(FixedCase{0.125, 2, "0.13"}, FixedCase{-0.125, 2, "-0.13"},
                      FixedCase{0.5, 0, "1"}, FixedCase{1.5, 0, "2"}, FixedCase{2.5, 0, "3"},
                      FixedCase{-2.5, 0, "-3"}));

INSTANTIATE_TEST_SUITE_P(
    ManyDecimals, FormatFixedCases,
    ::testing::Values(FixedCase{0.4, 20, "0.40000000000000002000"},
                      FixedCase{1.0 / 3.0, 20, "0.33333333333333331000"},
                      FixedCase{0.1L, 17, "0.10000000000000000"},
                      // 17 decimals are all a value below 10 keeps
                      FixedCase{0.1L, 19, "0.1000000000000000000"}));

INSTANTIATE_TEST_SUITE_P(
    LargeValues, FormatFixedCases,
    ::testing::Values(FixedCase{1e20, 2, "100000000000000000000.00"},
                      FixedCase{1e35, 2, "99999999999999996900000000000000000.00"},
                      FixedCase{0x1p120 - 0x1p67, 2, "1329227995784915725000000000000000000.00"},
                      FixedCase{0x1p120, 2, " 1.3E+0036"},
                      FixedCase{-2e36, 2, "-2.0E+0036"}, FixedCase{1.5e36, 2, " 1.5E+0036"},
                      FixedCase{10.0, 1, "10.0"}, FixedCase{-12.345, 2, "-12.35"}));

INSTANTIATE_TEST_SUITE_P(
    NonFinite, FormatFixedCases,
    ::testing::Values(FixedCase{std::numeric_limits<Extended>::infinity(), 2, "+Inf"},
                      FixedCase{-std::numeric_limits<Extended>::infinity(), 2, "-Inf"},
                      FixedCase{std::numeric_limits<Extended>::quiet_NaN(), 2, "Nan"}));

// Doubles near a half of the last decimal: the 17-decimal reduction decides,
// which is not always what rounding the exact binary value would give.
struct NearHalf {
    double value;        // the double nearest to the decimal literal
    std::string text;    // FormatFixed(value, 2)
    std::string exact;   // the exact value of the double rounded to 2 decimals
};

TEST(FormatFixedNearHalves, SeventeenDecimalReductionDecides) {
    const NearHalf cases[] = {
        // just below the half, yet rounded up like the decimal text
        {0.015, "0.02", "0.01"}, {0.045, "0.05", "0.04"}, {0.995, "1.00", "0.99"},
        // further below: rounded down
        {2.675, "2.67", "2.67"}, {1.005, "1.00", "1.00"}, {0.145, "0.14", "0.14"},
        // just above
        {0.005, "0.01", "0.01"}, {99.995, "100.00", "100.00"},
    };
    for (const NearHalf& c : cases) {
        char exact[32];
        std::snprintf(exact, sizeof exact, "%.2f", c.value);
        ASSERT_EQ(exact, c.exact) << "the C library rounds the exact value of " << c.value;
        EXPECT_EQ(FormatFixed(c.value, 2), c.text) << c.value;
    }
}

}  // namespace
}  // namespace windrake
