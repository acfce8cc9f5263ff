// The software extended type on cases whose x87 bits are known by hand, so
// that they hold on every target, also where no x87 can be asked (on x86 the
// extended-checker compares it with the unit on many more), and the 128-bit
// helpers' portable form against the compiler's.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "calc/bit_cast.h"
#include "calc/soft_extended.h"
#include "calc/wide_integer.h"

namespace windrake {
namespace {

constexpr std::uint64_t kOne = 0x8000000000000000ull;  // the integer bit

SoftExtended X(std::uint16_t signExponent, std::uint64_t significand) {
    return SoftExtended::FromBits({signExponent, significand});
}

struct BinaryCase {
    const char* what;
    char op;
    ExtendedBits a;
    ExtendedBits b;
    ExtendedBits result;
};

const BinaryCase kBinaryCases[] = {
    {"1 + 2^-64 is a tie, kept even", '+', {0x3FFF, kOne}, {0x3FFF - 64, kOne}, {0x3FFF, kOne}},
    {"odd + half an ulp rounds up to even", '+', {0x3FFF, kOne | 1}, {0x3FFF - 64, kOne},
     {0x3FFF, kOne | 2}},
    {"just above a tie rounds up", '+', {0x3FFF, kOne}, {0x3FFF - 64, kOne | 1}, {0x3FFF, kOne | 1}},
    {"all ones + half an ulp carries into the next binade", '+', {0x3FFF, ~0ull},
     {0x3FFF - 64, kOne}, {0x4000, kOne}},
    {"x - x is +0", '-', {0x4005, 0xC000000000000000}, {0x4005, 0xC000000000000000}, {0, 0}},
    {"-0 + -0 is -0", '+', {0x8000, 0}, {0x8000, 0}, {0x8000, 0}},
    {"+0 - +0 is +0", '-', {0, 0}, {0, 0}, {0, 0}},
    {"cancellation is exact", '-', {0x3FFF, kOne | 1}, {0x3FFF, kOne}, {0x3FFF - 63, kOne}},
    {"(1 + 2^-32)^2 is a tie", '*', {0x3FFF, kOne | (kOne >> 32)}, {0x3FFF, kOne | (kOne >> 32)},
     {0x3FFF, kOne | (kOne >> 31)}},
    {"largest × 2 overflows to infinity", '*', {0x7FFE, ~0ull}, {0x4000, kOne}, {0x7FFF, kOne}},
    {"smallest normal / 2 is subnormal", '/', {0x0001, kOne}, {0x4000, kOne}, {0, kOne >> 1}},
    {"smallest subnormal / 2 is a tie to zero", '/', {0, 1}, {0x4000, kOne}, {0, 0}},
    {"3 × smallest subnormal / 2 rounds to even", '/', {0, 3}, {0x4000, kOne}, {0, 2}},
    {"subnormal + subnormal reaches the smallest normal", '+', {0, kOne >> 1}, {0, kOne >> 1},
     {0x0001, kOne}},
    {"1 / 3", '/', {0x3FFF, kOne}, {0x4000, 0xC000000000000000},
     {0x3FFD, 0xAAAAAAAAAAAAAAAB}},
    {"2 / 3", '/', {0x4000, kOne}, {0x4000, 0xC000000000000000},
     {0x3FFE, 0xAAAAAAAAAAAAAAAB}},
    {"inf - inf is the default NaN", '-', {0x7FFF, kOne}, {0x7FFF, kOne},
     {0xFFFF, 0xC000000000000000}},
    {"0 × inf is the default NaN", '*', {0, 0}, {0xFFFF, kOne}, {0xFFFF, 0xC000000000000000}},
    {"0 / 0 is the default NaN", '/', {0x8000, 0}, {0, 0}, {0xFFFF, 0xC000000000000000}},
    {"-1 / +0 is -inf", '/', {0xBFFF, kOne}, {0, 0}, {0xFFFF, kOne}},
    {"a NaN operand comes back quiet", '+', {0x3FFF, kOne}, {0x7FFF, kOne | 5},
     {0x7FFF, 0xC000000000000005}},
    {"of two quiet NaNs the larger significand", '*', {0x7FFF, 0xC000000000000001},
     {0xFFFF, 0xC000000000000002}, {0xFFFF, 0xC000000000000002}},
};

TEST(SoftExtended, ArithmeticGivesTheX87Bits) {
    for (const BinaryCase& c : kBinaryCases) {
        const SoftExtended a = SoftExtended::FromBits(c.a);
        const SoftExtended b = SoftExtended::FromBits(c.b);
        SoftExtended r;
        switch (c.op) {
            case '+': r = a + b; break;
            case '-': r = a - b; break;
            case '*': r = a * b; break;
            default: r = a / b; break;
        }
        EXPECT_EQ(r.Bits(), c.result) << c.what << ": " << std::hex << r.Bits().signExponent
                                      << ":" << r.Bits().significand;
    }
}

TEST(SoftExtended, Comparisons) {
    const SoftExtended nan = std::numeric_limits<SoftExtended>::quiet_NaN();
    const SoftExtended denormMin = std::numeric_limits<SoftExtended>::denorm_min();
    EXPECT_TRUE(SoftExtended(0.0) == SoftExtended(-0.0));
    EXPECT_FALSE(SoftExtended(-0.0) < SoftExtended(0.0));
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(nan < SoftExtended(1.0) || nan >= SoftExtended(1.0));
    EXPECT_TRUE(SoftExtended(0.0) < denormMin);
    EXPECT_TRUE(denormMin < std::numeric_limits<SoftExtended>::min());
    EXPECT_TRUE(-SoftExtended(2.0) < -SoftExtended(1.0));
    EXPECT_TRUE(-std::numeric_limits<SoftExtended>::infinity() < std::numeric_limits<SoftExtended>::lowest());
    EXPECT_TRUE(SoftExtended(1.0) <= SoftExtended(1.0));
}

struct NarrowCase {
    const char* what;
    ExtendedBits value;
    std::uint64_t doubleBits;
    std::uint32_t floatBits;
};

const NarrowCase kNarrowCases[] = {
    {"one", {0x3FFF, kOne}, 0x3FF0000000000000, 0x3F800000},
    {"1 + 2^-53 is a tie for double", {0x3FFF, kOne | (kOne >> 53)}, 0x3FF0000000000000,
     0x3F800000},
    {"1 + 2^-53 + 2^-63 rounds up", {0x3FFF, kOne | (kOne >> 53) | 1}, 0x3FF0000000000001,
     0x3F800000},
    {"all ones rounds into 2", {0x3FFF, ~0ull}, 0x4000000000000000, 0x40000000},
    {"2^1024 overflows both", {0x3FFF + 1024, kOne}, 0x7FF0000000000000, 0x7F800000},
    {"just below the double overflow threshold", {0x3FFF + 1023, 0xFFFFFFFFFFFFFBFF},
     0x7FEFFFFFFFFFFFFF, 0x7F800000},
    {"the double overflow threshold itself", {0x3FFF + 1023, 0xFFFFFFFFFFFFFC00},
     0x7FF0000000000000, 0x7F800000},
    {"2^-1074 is the smallest subnormal double", {0x3FFF - 1074, kOne}, 1, 0},
    {"2^-1075 is a tie to zero", {0x3FFF - 1075, kOne}, 0, 0},
    {"3 × 2^-1075 rounds to even", {0x3FFF - 1074, 0xC000000000000000}, 2, 0},
    {"2^-149 is the smallest subnormal single", {0x3FFF - 149, kOne}, 0x36A0000000000000, 1},
    {"-2^128 overflows single only", {0xBFFF + 128, kOne}, 0xC7F0000000000000, 0xFF800000},
    {"negative zero", {0x8000, 0}, 0x8000000000000000, 0x80000000},
    {"the default NaN", {0xFFFF, 0xC000000000000000}, 0xFFF8000000000000, 0xFFC00000},
};

TEST(SoftExtended, NarrowingRoundsToNearestEven) {
    for (const NarrowCase& c : kNarrowCases) {
        const SoftExtended v = SoftExtended::FromBits(c.value);
        EXPECT_EQ(windrake::BitCast<std::uint64_t>(static_cast<double>(v)), c.doubleBits) << c.what;
        EXPECT_EQ(windrake::BitCast<std::uint32_t>(static_cast<float>(v)), c.floatBits) << c.what;
    }
}

TEST(SoftExtended, WideningIsExact) {
    EXPECT_EQ(SoftExtended(0.4).Bits(), (ExtendedBits{0x3FFD, 0xCCCCCCCCCCCCD000}));
    EXPECT_EQ(SoftExtended(-0.0).Bits(), (ExtendedBits{0x8000, 0}));
    EXPECT_EQ(SoftExtended(std::numeric_limits<double>::denorm_min()).Bits(),
              (ExtendedBits{0x3FFF - 1074, kOne}));
    EXPECT_EQ(SoftExtended(std::numeric_limits<double>::infinity()).Bits(),
              (ExtendedBits{0x7FFF, kOne}));
    EXPECT_EQ(SoftExtended(1.5f).Bits(), (ExtendedBits{0x3FFF, 0xC000000000000000}));
    EXPECT_EQ(SoftExtended(std::int64_t{-1}).Bits(), (ExtendedBits{0xBFFF, kOne}));
    EXPECT_EQ(SoftExtended(std::numeric_limits<std::int64_t>::min()).Bits(),
              (ExtendedBits{0xBFFF + 63, kOne}));
    EXPECT_EQ(SoftExtended(~std::uint64_t{0}).Bits(), (ExtendedBits{0x3FFF + 63, ~0ull}));
    EXPECT_EQ(SoftExtended(0).Bits(), (ExtendedBits{0, 0}));
}

TEST(SoftExtended, IntegerConversions) {
    constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
    struct Case {
        ExtendedBits value;
        std::int64_t truncated;
        std::int64_t rounded;
    };
    const Case cases[] = {
        {{0x4000, 0xB000000000000000}, 2, 3},                    // 2.75
        {{0xC000, 0xA000000000000000}, -2, -2},                  // -2.5: tie to even
        {{0x4000, 0xE000000000000000}, 3, 4},                    // 3.5: tie to even
        {{0x3FFE, kOne}, 0, 0},                                  // 0.5
        {{0xBFFE, 0xC000000000000000}, 0, -1},                   // -0.75
        {{0xBFFF + 63, kOne}, kIndefinite, kIndefinite},         // -2^63 itself
        // 2^63 - 1/2: truncated in range, rounded to even 2^63, which is not
        {{0x3FFF + 62, ~0ull}, 0x7FFFFFFFFFFFFFFF, kIndefinite},
        {{0x3FFF + 63, kOne}, kIndefinite, kIndefinite},         // 2^63
        {{0x3FFF + 61, ~0ull}, 0x3FFFFFFFFFFFFFFF, 0x4000000000000000},  // 2^62 - 1/4
        {{0x7FFF, kOne}, kIndefinite, kIndefinite},
        {{0xFFFF, 0xC000000000000000}, kIndefinite, kIndefinite},
    };
    for (const Case& c : cases) {
        const SoftExtended v = SoftExtended::FromBits(c.value);
        EXPECT_EQ(static_cast<std::int64_t>(v), c.truncated) << std::hex << c.value.significand;
        EXPECT_EQ(v.RoundToInt64(), c.rounded) << std::hex << c.value.significand;
    }
    EXPECT_EQ(X(0, 1).BinaryExponent(), -16445);
    EXPECT_EQ(X(0x0001, kOne).BinaryExponent(), -16382);
    EXPECT_EQ(X(0xC00A, 0xFFFF000000000000).BinaryExponent(), 11);
}

TEST(SoftExtended, LongDoubleConversionIsExactBothWays) {
    // Values with at most 64 significant bits, the extremes of the format too.
    const long double values[] = {0.1,
                                  -0x1.23456789abcdefp-4000L,
                                  0x1.5555555555555556p-2L,
                                  0x1.fffffffffffffffep+16383L,
                                  0x1p-16382L,
                                  0x1.8p-16440L,
                                  -0.0L};
    for (const long double v : values) {
        const long double back = static_cast<long double>(SoftExtended(v));
        EXPECT_EQ(std::signbit(back), std::signbit(v));
        EXPECT_EQ(back, v) << static_cast<double>(v);
    }
}

TEST(WideInteger, PortableFormAgreesWithTheCompilers) {
#if defined(__SIZEOF_INT128__)
    std::mt19937_64 random(128);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t a = random() >> (random() % 64);
        const std::uint64_t b = random() >> (random() % 64);
        ASSERT_EQ(wide::portable::Multiply(a, b), wide::native::Multiply(a, b)) << a << " " << b;
        const std::uint64_t divisor = (random() >> (random() % 64)) | 1;
        const wide::U128 numerator{random() % divisor, random()};
        const wide::Division expected = wide::native::Divide(numerator, divisor);
        const wide::Division got = wide::portable::Divide(numerator, divisor);
        ASSERT_EQ(got.quotient, expected.quotient) << numerator.high << ":" << numerator.low << " / " << divisor;
        ASSERT_EQ(got.remainder, expected.remainder);
    }
#else
    GTEST_SKIP() << "no unsigned __int128 to compare with";
#endif
}

}  // namespace
}  // namespace windrake
