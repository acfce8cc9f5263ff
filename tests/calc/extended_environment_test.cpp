// The capacity arithmetic needs the x87 unit at a 64-bit significand and
// round to nearest. Windows starts threads at a 53-bit precision, and a
// runtime's start-up code may leave any state behind, so these check what a
// test program (started like the real programs) actually computes with.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "calc/extended.h"

namespace windrake {
namespace {

#if !WINDRAKE_SOFT_EXTENDED
TEST(FloatingPointEnvironment, StartsWithTheDefaultControlWord) {
    EXPECT_EQ(CurrentControlWord(), kDefaultControlWord);
}
#endif

struct ArithmeticCase {
    const char* what;
    Extended a;
    char op;
    Extended b;
    // Folded by the compiler in the exact 80-bit format, whatever the
    // processor's state is when the test runs.
    Extended expected;
};

const ArithmeticCase kArithmeticCases[] = {
    {"the 64th significand bit is kept", 1.0L + 0x1p-63L, '-', 1.0L, 0x1p-63L},
    {"a tie rounds down to even", 1.0L, '+', 0x1p-64L, 1.0L},
    {"a tie rounds up to even", 1.0L, '+', 0x3p-64L, 1.0L + 0x1p-62L},
    {"above half rounds up", 1.0L, '+', 0x1.8p-64L, 1.0L + 0x1p-63L},
    {"one third has a 64-bit significand", 1.0L, '/', 3.0L, 1.0L / 3.0L},
    {"beyond the double range", 0x1p1000L, '*', 0x1p1000L, 0x1p2000L},
};

Extended Compute(const ArithmeticCase& c) {
    // Through volatile, so the operation happens at run time.
    const volatile Extended a = c.a;
    const volatile Extended b = c.b;
    switch (c.op) {
        case '+': return extended::Add(a, b);
        case '-': return extended::Add(a, -b);
        case '*': return extended::Mul(a, b);
        default: return extended::Div(a, b);
    }
}

std::string Hex(Extended v) {
    std::ostringstream text;
    text << std::hexfloat << static_cast<long double>(v);
    return text.str();
}

TEST(FloatingPointEnvironment, ArithmeticIsExtendedRoundToNearest) {
    for (const ArithmeticCase& c : kArithmeticCases) {
        const Extended result = Compute(c);
        EXPECT_EQ(result, c.expected)
            << c.what << ": " << Hex(result) << " instead of " << Hex(c.expected);
    }
}

}  // namespace
}  // namespace windrake
