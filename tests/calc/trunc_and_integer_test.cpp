// Whole numbers: truncation of a real to 64 bits with its fault, and the
// integer text form of both widths.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "calc/capacity.h"
#include "calc/number_text.h"

namespace windrake {
namespace {

struct IntegerText32 {
    std::int32_t value;
    std::string text;
};

struct IntegerText64 {
    std::int64_t value;
    std::string text;
};

TEST(FormatInteger, BothWidthsOverTheirWholeRange) {
    const IntegerText32 narrow[] = {{0, "0"},
                                    {-5, "-5"},
                                    {7, "7"},
                                    {2147483647, "2147483647"},
                                    {std::numeric_limits<std::int32_t>::min(), "-2147483648"}};
    for (const IntegerText32& c : narrow) EXPECT_EQ(FormatInteger(c.value), c.text);

    const IntegerText64 wide[] = {
        {0, "0"},
        {-711, "-711"},
        {1000000000000000000, "1000000000000000000"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"}};
    for (const IntegerText64& c : wide) EXPECT_EQ(FormatInteger(c.value), c.text);
}

struct Truncation {
    Extended value;
    std::int64_t result;
};

TEST(TruncToInt64, TruncatesTowardZeroUpToTheRangeEnds) {
    const Truncation cases[] = {
        {2.9L, 2},
        {-2.9L, -2},
        {0.999L, 0},
        {-0.999L, 0},
        {-0.0L, 0},
        {1e18L, 1000000000000000000},
        {-0x1p63L, std::numeric_limits<std::int64_t>::min()},
        {0x1p63L - 1, std::numeric_limits<std::int64_t>::max()},
        // fractions beyond the last whole number still truncate into range
        {0x1p63L - 0.5L, std::numeric_limits<std::int64_t>::max()},
        {-0x1p63L + 0.5L, std::numeric_limits<std::int64_t>::min() + 1},
    };
    for (const Truncation& c : cases) {
        EXPECT_EQ(TruncToInt64(c.value), c.result) << static_cast<double>(c.value);
#if !WINDRAKE_SOFT_EXTENDED
        EXPECT_EQ(CurrentControlWord(), kDefaultControlWord);
#endif
    }
}

// After the fault the floating-point state is the one every computation
// assumes, and the capacity table comes out as after a fresh start.
TEST(TruncToInt64, FaultIsInvalidOpAndLeavesTheStateIntact) {
    const std::vector<CapacityRow> before = BuildMainRows(0.4, 100);
    const Extended outside[] = {0x1p63L,
                                -0x1p63L - 1,
                                4e22L,
                                -4e22L,
                                std::numeric_limits<Extended>::max(),
                                std::numeric_limits<Extended>::infinity(),
                                -std::numeric_limits<Extended>::infinity(),
                                std::numeric_limits<Extended>::quiet_NaN()};
    for (const Extended v : outside) {
        try {
            TruncToInt64(v);
            ADD_FAILURE() << "no fault for " << static_cast<double>(v);
        } catch (const EInvalidOp& e) {
            EXPECT_EQ(e.Message(), "Invalid floating point operation");
        }
#if !WINDRAKE_SOFT_EXTENDED
        EXPECT_EQ(CurrentControlWord(), kDefaultControlWord);
#endif

        const std::vector<CapacityRow> after = BuildMainRows(0.4, 100);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(RowText(after[i]), RowText(before[i]));
        }
        EXPECT_EQ(FormatReal(2.0 / 3.0), " 6.66666666666667E-0001");
    }
}

}  // namespace
}  // namespace windrake
