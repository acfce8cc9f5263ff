// Reading whole-number texts: decimal and hexadecimal forms, the 32-bit range
// tests with their partial values, and the strict reader's error.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calc/error_report.h"
#include "calc/number_text.h"

namespace windrake {
namespace {

// One row per text: errorPos 0 means accepted, otherwise it is the 1-based position where reading
// stopped (one past the end for an empty or unfinished text), and value is whatever the reader had
// built by then.
struct IntegerCase {
    std::string text;
    std::int32_t value;
    std::int32_t errorPos;
    friend std::ostream& operator<<(std::ostream& os, const IntegerCase& c) {
        // Only the text is printed, so a failing row is named by its input.
        return os << '"' << c.text << '"';
    }
};

class ParseIntegerCases : public ::testing::TestWithParam<IntegerCase> {};

// Both fields are checked on every row, so a rejected text also pins its partial value: "-12x"
// gives 12 at position 4, the sign not yet applied.
TEST_P(ParseIntegerCases, ValueAndPosition) {
    const IntegerCase& c = GetParam();
    const IntegerParse parsed = ParseInteger(c.text);
    EXPECT_EQ(parsed.value, c.value);
    EXPECT_EQ(parsed.errorPos, c.errorPos);
}

// Leading spaces are skipped but a tab or a trailing space is not: " 42" is accepted, "\t5" stops
// at 1 and "42 " at 3.
INSTANTIATE_TEST_SUITE_P(
    Decimal, ParseIntegerCases,
    ::testing::Values(IntegerCase{"100", 100, 0}, IntegerCase{" 42", 42, 0},
                      IntegerCase{"42 ", 42, 3}, IntegerCase{"0123", 123, 0},
                      IntegerCase{"0", 0, 0}, IntegerCase{"-0", 0, 0}, IntegerCase{"+0", 0, 0},
                      IntegerCase{"-17", -17, 0}, IntegerCase{"+17", 17, 0},
                      IntegerCase{"1.5", 1, 2}, IntegerCase{"1e3", 1, 2},
                      IntegerCase{"", 0, 1}, IntegerCase{"-", 0, 2}, IntegerCase{"  ", 0, 3},
                      IntegerCase{"-12x", 12, 4}, IntegerCase{"\t5", 0, 1},
                      IntegerCase{"--5", 0, 2}, IntegerCase{"- 5", 0, 2}));

// The rows pin two kinds of range failure: "2147483650" keeps 214748365 at position 10, the digit
// that no longer fits, while "2147483648" gives the wrapped -2147483648 at position 11, one past
// the text.
INSTANTIATE_TEST_SUITE_P(
    Range, ParseIntegerCases,
    ::testing::Values(IntegerCase{"2147483647", 2147483647, 0},
                      IntegerCase{"-2147483648", -2147483647 - 1, 0},
                      IntegerCase{"2147483648", -2147483647 - 1, 11},
                      IntegerCase{"-2147483649", 2147483647, 12},
                      IntegerCase{"21474836470", 2147483647, 11},
                      IntegerCase{"2147483650", 214748365, 10},
                      IntegerCase{"4294967291", 429496729, 10},
                      IntegerCase{"2147483649", -2147483647, 11},
                      IntegerCase{"0000000000002147483647", 2147483647, 0}));

// Hex forms take "$", "x" or "0x" in either case and read 32 bits as a bit pattern, so "$FFFFFFFF"
// is -1; no sign is taken with a hex form, and a ninth digit stops the read, as "$100000000" keeps
// 268435456 at 10.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, ParseIntegerCases,
    ::testing::Values(IntegerCase{"$10", 16, 0}, IntegerCase{"$ff", 255, 0},
                      IntegerCase{"x1A", 26, 0}, IntegerCase{"0X1a", 26, 0},
                      IntegerCase{" 0x7fffffff", 2147483647, 0},
                      IntegerCase{"$FFFFFFFF", -1, 0},
                      IntegerCase{"$80000000", -2147483647 - 1, 0},
                      IntegerCase{"$000000000001", 1, 0},
                      IntegerCase{"$100000000", 268435456, 10}, IntegerCase{"$", 0, 2},
                      IntegerCase{"0x", 0, 3}, IntegerCase{"X", 0, 2},
                      IntegerCase{"-$10", 0, 2}, IntegerCase{"+$10", 0, 2},
                      IntegerCase{"$G", 0, 2}, IntegerCase{"$1G", 1, 3},
                      IntegerCase{"-0x1", 0, 3}, IntegerCase{"0x-1", 0, 3},
                      IntegerCase{"$ 1", 0, 2}));

struct StrictAccepted {
    std::string text;
    std::int32_t value;
};

// StrictInteger is checked to return the value ParseInteger gives at position 0, leading zeros,
// the lowest int and hex bit patterns included.
TEST(StrictInteger, AcceptsWhatParseIntegerAccepts) {
    const StrictAccepted cases[] = {{" 7", 7}, {"00000010", 10}, {"-2147483648", -2147483647 - 1},
                                    {"$FFFFFFFF", -1}};
    for (const StrictAccepted& c : cases) EXPECT_EQ(StrictInteger(c.text), c.value) << c.text;
}

struct StrictRejected {
    std::string text;
    std::string message;
};

// A nonzero position throws EConvertError whose message quotes the text byte for byte; the
// length-3 constructor keeps the embedded NUL, which a C string would cut off.
TEST(StrictInteger, RejectionCarriesTheTextUnchanged) {
    const StrictRejected cases[] = {
        {"abc", "'abc' is not a valid integer value"},
        {"00FF", "'00FF' is not a valid integer value"},
        {"7 ", "'7 ' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {"2147483648", "'2147483648' is not a valid integer value"},
        {std::string("1\0002", 3), std::string("'1") + '\0' + "2' is not a valid integer value"},
    };
    // ADD_FAILURE is not fatal, so every row is still tried when one fails to throw.
    for (const StrictRejected& c : cases) {
        try {
            StrictInteger(c.text);
            ADD_FAILURE() << "no error for '" << c.text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

// The message carries no closing full stop; ErrorReportText adds it, and the catch goes through
// the base Exception as a report would.
TEST(StrictInteger, DefaultReportAddsTheFullStop) {
    try {
        StrictInteger("7 ");
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(ErrorReportText(e.Message()), "'7 ' is not a valid integer value.");
    }
}

}  // namespace
}  // namespace windrake
