// The stored real text form: 15 significant digits in 23 characters.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "calc/number_text.h"

namespace windrake {
namespace {

struct FormatRealCase {
    Extended value;
    std::string text;
    friend std::ostream& operator<<(std::ostream& os, const FormatRealCase& c) {
        return os << '"' << c.text << '"';
    }
};

class FormatRealCases : public ::testing::TestWithParam<FormatRealCase> {};

TEST_P(FormatRealCases, GivesTheStoredText) {
    const FormatRealCase& c = GetParam();
    const std::string text = FormatReal(c.value);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(text.size(), 23u);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Doubles, FormatRealCases,
    ::testing::Values(
        FormatRealCase{0.4, " 4.00000000000000E-0001"},
        FormatRealCase{100.0, " 1.00000000000000E+0002"},
        FormatRealCase{0.0, " 0.00000000000000E+0000"},
        FormatRealCase{-0.0, "-0.00000000000000E+0000"},
        FormatRealCase{-1.5, "-1.50000000000000E+0000"},
        FormatRealCase{0.35, " 3.50000000000000E-0001"},
        FormatRealCase{0.00001, " 1.00000000000000E-0005"},
        FormatRealCase{2.0 / 3.0, " 6.66666666666667E-0001"},
        FormatRealCase{0.12345678901234568, " 1.23456789012346E-0001"},
        FormatRealCase{std::numeric_limits<double>::max(), " 1.79769313486232E+0308"},
        FormatRealCase{std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-0324"},
        FormatRealCase{9.999999999999998, " 1.00000000000000E+0001"},
        FormatRealCase{1.0, " 1.00000000000000E+0000"},
        FormatRealCase{-1e-10, "-1.00000000000000E-0010"},
        FormatRealCase{123456789012345.0, " 1.23456789012345E+0014"},
        FormatRealCase{kInf, "                   +Inf"},
        FormatRealCase{-kInf, "                   -Inf"},
        FormatRealCase{std::numeric_limits<double>::quiet_NaN(), "                    Nan"}));

// Values only the extended format holds: four exponent digits are enough for
// every one of them.
INSTANTIATE_TEST_SUITE_P(
    Extendeds, FormatRealCases,
    ::testing::Values(
        FormatRealCase{std::numeric_limits<Extended>::max(), " 1.18973149535723E+4932"},
        FormatRealCase{-std::numeric_limits<Extended>::max(), "-1.18973149535723E+4932"},
        FormatRealCase{std::numeric_limits<Extended>::min(), " 3.36210314311209E-4932"},
        FormatRealCase{std::numeric_limits<Extended>::denorm_min(), " 3.64519953188247E-4951"},
        FormatRealCase{1e400L, " 1.00000000000000E+0400"},
        FormatRealCase{-1e-4000L, "-1.00000000000000E-4000"}));

}  // namespace
}  // namespace windrake
