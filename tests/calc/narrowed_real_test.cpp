// A real text read into a double or a float under either choice for a value
// beyond the variable's range: the narrowing comes before the position test,
// so a rejected text is checked against the range as well.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "calc/errors.h"
#include "calc/narrowed_real.h"

namespace windrake {
namespace {

enum class Width { Double, Single };

struct NarrowCase {
    std::string text;
    Width width;
    BeyondRange beyondRange;
    bool throwsOverflow;
    std::optional<double> value;  // as the variable holds it, widened
    bool accepted;
    friend std::ostream& operator<<(std::ostream& os, const NarrowCase& c) {
        return os << '"' << c.text.substr(0, 24) << "\" into a "
                  << (c.width == Width::Double ? "double" : "float") << ", "
                  << (c.beyondRange == BeyondRange::Fault ? "fault" : "rejected");
    }
};

NarrowedReal<double> Read(const NarrowCase& c) {
    if (c.width == Width::Double) return ParseNarrowed<double>(c.text, c.beyondRange);
    const NarrowedReal<float> single = ParseNarrowed<float>(c.text, c.beyondRange);
    NarrowedReal<double> widened{std::nullopt, single.accepted};
    if (single.value) widened.value = *single.value;
    return widened;
}

class NarrowCases : public ::testing::TestWithParam<NarrowCase> {};

TEST_P(NarrowCases, ValueAcceptanceAndOverflow) {
    const NarrowCase& c = GetParam();
    if (c.throwsOverflow) {
        EXPECT_THROW(Read(c), EOverflow);
        return;
    }
    const NarrowedReal<double> read = Read(c);
    EXPECT_EQ(read.accepted, c.accepted);
    ASSERT_EQ(read.value.has_value(), c.value.has_value());
    if (c.value) {
        EXPECT_EQ(*read.value, *c.value);
    }
}

constexpr auto kFault = BeyondRange::Fault;
constexpr auto kRejected = BeyondRange::Rejected;
constexpr double kSingleTenth = static_cast<double>(0.1f);
const std::string kLongMantissaThenJunk = "1" + std::string(400, '0') + "x";

INSTANTIATE_TEST_SUITE_P(
    Texts, NarrowCases,
    ::testing::Values(
        NarrowCase{"0.40", Width::Double, kFault, false, 0.4, true},
        NarrowCase{"0.40", Width::Double, kRejected, false, 0.4, true},
        NarrowCase{"0.1", Width::Single, kRejected, false, kSingleTenth, true},
        // a rejected text still gives the parser's partial value
        NarrowCase{"12x", Width::Double, kFault, false, 12.0, false},
        NarrowCase{"12x", Width::Single, kRejected, false, 12.0, false},
        // between the double and the extended range
        NarrowCase{"1e400", Width::Double, kFault, true, std::nullopt, false},
        NarrowCase{"1e400", Width::Double, kRejected, false, std::nullopt, false},
        // the single range is the variable's, not the double's
        NarrowCase{"1e39", Width::Double, kFault, false, 1e39, true},
        NarrowCase{"1e39", Width::Single, kFault, true, std::nullopt, false},
        NarrowCase{"1e39", Width::Single, kRejected, false, std::nullopt, false},
        // beyond the extended range already in the parse
        NarrowCase{"1e5000", Width::Double, kFault, true, std::nullopt, false},
        NarrowCase{"1e5000", Width::Double, kRejected, false, std::nullopt, false},
        // narrowed before the position is looked at
        NarrowCase{kLongMantissaThenJunk, Width::Double, kFault, true, std::nullopt, false},
        NarrowCase{kLongMantissaThenJunk, Width::Double, kRejected, false, std::nullopt, false},
        // an infinity the text names is no overflow; too small is zero
        NarrowCase{"1e6000", Width::Double, kFault, false,
                   std::numeric_limits<double>::infinity(), true},
        NarrowCase{"1e-400", Width::Single, kFault, false, 0.0, true}));

}  // namespace
}  // namespace windrake
