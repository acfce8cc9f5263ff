// The Calculate button's reading of its two texts: diameter first, capacity
// only when the diameter parsed, each narrowed before its position is tested.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "calc/errors.h"
#include "calc/input_values.h"

namespace windrake {
namespace {

enum class Outcome { Values, Rejected, Overflow };

struct InputCase {
    std::string capacity;
    std::string diameter;
    Outcome outcome;
    double expectedCapacity = 0;
    double expectedDiameter = 0;
    friend std::ostream& operator<<(std::ostream& os, const InputCase& c) {
        return os << "capacity \"" << c.capacity.substr(0, 20) << "\", diameter \""
                  << c.diameter.substr(0, 20) << '"';
    }
};

class SpoolInputCases : public ::testing::TestWithParam<InputCase> {};

TEST_P(SpoolInputCases, ParseOrderAndNarrowing) {
    const InputCase& c = GetParam();
    switch (c.outcome) {
        case Outcome::Values: {
            const std::optional<SpoolInputs> in = ParseSpoolInputs(c.capacity, c.diameter);
            ASSERT_TRUE(in.has_value());
            EXPECT_EQ(in->capacity, c.expectedCapacity);
            EXPECT_EQ(in->diameter, c.expectedDiameter);
            break;
        }
        case Outcome::Rejected:
            EXPECT_FALSE(ParseSpoolInputs(c.capacity, c.diameter).has_value());
            break;
        case Outcome::Overflow:
            EXPECT_THROW(ParseSpoolInputs(c.capacity, c.diameter), EOverflow);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SpoolInputCases,
    ::testing::Values(
        InputCase{"100", "0.40", Outcome::Values, 100, 0.4},
        InputCase{"100.5", "-0.40", Outcome::Values, 100.5, -0.4},
        InputCase{" 1", "0.40", Outcome::Values, 1, 0.4},
        InputCase{"100", "0,40", Outcome::Rejected}, InputCase{"100", "", Outcome::Rejected},
        InputCase{"", "0.40", Outcome::Rejected}, InputCase{"1 ", "0.40", Outcome::Rejected},
        InputCase{"100", "0.40 mm", Outcome::Rejected},
        // beyond the double range: a fault, not a rejected text
        InputCase{"100", "1e400", Outcome::Overflow},
        InputCase{"1e400", "0.40", Outcome::Overflow},
        // the capacity text is not read at all when the diameter failed
        InputCase{"1e400", "0,40", Outcome::Rejected},
        // the diameter is read first, so its overflow wins over a bad capacity
        InputCase{"abc", "1e400", Outcome::Overflow},
        // narrowing comes before the position test: a failed text whose
        // partial mantissa is beyond the double range is an overflow
        InputCase{"100", "1" + std::string(400, '0') + "x", Outcome::Overflow},
        // below the double range: zero, silently
        InputCase{"100", "1e-400", Outcome::Values, 100, 0.0}));

}  // namespace
}  // namespace windrake
