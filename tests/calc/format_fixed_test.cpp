// The fixed form with a given number of decimals: reduction to a decimal
// digit string first, then rounding of that string half away from zero.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "calc/decimal_scaling.h"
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


// The fixed form written the plain way, one character at a time, with the
// library's own exponent and rounding to an integer rather than the
// formatter's register tricks: the digit string (17 decimals below 10,
// otherwise the 18 or 19 digits of the scaling loop), then its rounding half
// away from zero at `decimals`. For finite values below 2^120.
std::string ReferenceFixed(Extended v, int decimals) {
    const int d = std::min(std::max(decimals, 0), 216);
    const Extended magnitude = extended::Abs(v);
    std::string integerPart;
    std::string fraction;
    if (magnitude < 10) {
        const auto n = static_cast<unsigned long long>(std::nearbyintl(static_cast<long double>(magnitude * 1e17L)));
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%018llu", n);
        const std::string all = buffer;
        integerPart = all.substr(0, all.size() - 17);
        fraction = all.substr(all.size() - 17);
    } else {
        Extended m = magnitude;
        int exponent = 0;
        for (;;) {
            const int k = (std::ilogbl(static_cast<long double>(m)) * 19728) >> 16;
            if (k == 0) break;
            exponent += k;
            m = ScaleByPowerOfTen(m, -k);
        }
        const std::string all = std::to_string(
            static_cast<unsigned long long>(std::nearbyintl(static_cast<long double>(m * 1e17L))));
        if (all.size() == 19) ++exponent;
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        integerPart = all.substr(0, std::min(integerDigits, all.size()));
        integerPart.resize(integerDigits, '0');
        if (integerDigits < all.size()) fraction = all.substr(integerDigits);
    }
    fraction.resize(static_cast<std::size_t>(d) + 1, '0');

    std::string kept = integerPart + fraction.substr(0, static_cast<std::size_t>(d));
    if (fraction[static_cast<std::size_t>(d)] >= '5') {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0) {
            kept.insert(kept.begin(), '1');
            integerPart.insert(integerPart.begin(), '1');
        } else {
            ++kept[i - 1];
        }
    }
    std::string text = extended::SignBit(v) ? "-" : "";
    text += kept.substr(0, integerPart.size());
    if (d > 0) text += "." + kept.substr(integerPart.size());
    return text;
}

// Random values of every size the fixed form writes in full, from far below
// the last decimal to just under 2^120, each with every decimal count (and
// some beyond the limit and below zero). Under the sanitizers this also
// proves that no count reads or writes outside its buffers.
TEST(FormatFixedProperty, EqualsTheDigitStringRoundingForRandomValuesAndEveryCount) {
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<int> binaryExponent(-70, 119);
    for (int i = 0; i < 1000; ++i) {
        const double significand = std::ldexp(static_cast<double>(random() >> 11), -53);
        double value = std::ldexp(1.0 + significand, binaryExponent(random));
        if (random() & 1) value = -value;
        // Every few values a short decimal, whose neighbours sit near a half.
        if (i % 4 == 0) value = static_cast<double>(random() % 2000000) / 1000.0 + 0.0005;
        for (int d = -1; d <= 218; ++d) {
            ASSERT_EQ(FormatFixed(value, d), ReferenceFixed(value, d))
                << std::hexfloat << value << " with " << d << " decimals";
        }
    }
}

// The values that once read past a buffer, with what they always printed.
TEST(FormatFixedProperty, LongKeptDigitStrings) {
    EXPECT_EQ(FormatFixed(1000000.0, 2), "1000000.00");
    EXPECT_EQ(FormatFixed(1.5, 8), "1.50000000");
    EXPECT_EQ(FormatFixed(999999.999, 2), "1000000.00");
    EXPECT_EQ(FormatFixed(1e15, 2), "1000000000000000.00");
    EXPECT_EQ(FormatFixed(12345.678, 4), "12345.6780");
    for (int d = 8; d <= 15; ++d) {
        EXPECT_EQ(FormatFixed(0.4, d), "0." + std::string("4") + std::string(static_cast<std::size_t>(d - 1), '0'));
    }
}

}  // namespace
}  // namespace windrake
