// The capacity tables: the start-up table, the detail tables, the figures
// that only the fixed order and precision give, and the row diameters.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "calc/capacity.h"
#include "calc/input_values.h"
#include "calc/number_text.h"
#include "test_support.h"
#include "tests/start_up_table.h"

namespace windrake {
namespace {

using testing::BitsOf;
using testing::NearestDouble;

// An expected table row: the label text and the whole-number capacity the table must show,
// compared field by field against a CapacityRow in ExpectRows.
struct Row {
    std::string label;
    std::int64_t capacity;
};

// The two inputs exactly as the Calculate button reads them.
SpoolInputs Inputs(const std::string& capacity, const std::string& diameter) {
    // Parses the two texts through ParseSpoolInputs, the same path the button takes, so tests see
    // the parser's rounding of "0.40" and not a literal double.
    const std::optional<SpoolInputs> inputs = ParseSpoolInputs(capacity, diameter);
    // A text that does not parse throws, so a mistyped test input fails loudly instead of
    // dereferencing an empty optional.
    if (!inputs) throw std::runtime_error("inputs do not parse: " + capacity + " " + diameter);
    return *inputs;
}

void ExpectRows(const std::vector<CapacityRow>& actual, const std::vector<Row>& expected) {
    // Stops the test on a size mismatch, so the indexed loop below never reads past the end of
    // actual.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].label, expected[i].label) << "row " << i;
        EXPECT_EQ(actual[i].capacity, expected[i].capacity) << "row " << expected[i].label;
    }
}

// Copies the shared start-up figures into Rows once, at static initialisation, so the main-table
// tests and the negation test compare against one list.
const std::vector<Row> kStartUpTable = [] {
    std::vector<Row> rows;
    for (const testing::StartUpRow& row : testing::kStartUpTable) rows.push_back({row.label, row.capacity});
    return rows;
}();

TEST(MainTable, StartUpInputs) {
    const SpoolInputs in = Inputs("100", "0.40");
    // Main rows step by 0.05 mm from 0.05, so index i has label (i + 1) × 0.05: index 7 is 0.40,
    // where the capacity equals the input 100.
    const std::vector<CapacityRow> rows = BuildMainRows(in.diameter, in.capacity);
    ExpectRows(rows, kStartUpTable);
    EXPECT_EQ(RowText(rows[7]), "0.40\t100");
    // The first row is (0.40 ÷ 0.05)² × 100 = 64 × 100 = 6400; RowText joins label and capacity
    // with a tab.
    EXPECT_EQ(RowText(rows[0]), "0.05\t6400");
}

struct DetailCase {
    std::string capacity;
    std::int32_t k;
    std::vector<Row> rows;
    // Names the case in gtest output, since the expected rows are too long to print.
    friend std::ostream& operator<<(std::ostream& os, const DetailCase& c) {
        return os << c.capacity << " m, row " << c.k;
    }
};

class DetailTables : public ::testing::TestWithParam<DetailCase> {};

TEST_P(DetailTables, RowsAroundTheMainRow) {
    const DetailCase& c = GetParam();
    const SpoolInputs in = Inputs(c.capacity, "0.40");
    // The diameter is always 0.40; only the capacity text and the main row index k vary between
    // cases.
    ExpectRows(BuildDetailRows(c.k, in.diameter, in.capacity), c.rows);
}

// A detail table covers hundredths 5k to 5k + 10: k = 7 gives 0.35 to 0.45. For k = 0 it starts at
// 0.01, so it has ten rows; 0.03 gives (0.40 ÷ 0.03)² × 100 = 17777.7, truncated to 17777. With
// 200 m, 0.35 gives 1.306 × 200 = 261.2, shown as 261.
INSTANTIATE_TEST_SUITE_P(
    StartUpInputs, DetailTables,
    ::testing::Values(
        DetailCase{"100", 7, {{"0.35", 130}, {"0.36", 123}, {"0.37", 116}, {"0.38", 110},
                              {"0.39", 105}, {"0.40", 100}, {"0.41", 95}, {"0.42", 90},
                              {"0.43", 86}, {"0.44", 82}, {"0.45", 79}}},
        DetailCase{"100", 0, {{"0.01", 160000}, {"0.02", 40000}, {"0.03", 17777},
                              {"0.04", 10000}, {"0.05", 6400}, {"0.06", 4444},
                              {"0.07", 3265}, {"0.08", 2500}, {"0.09", 1975}, {"0.10", 1600}}},
        DetailCase{"100", 19, {{"0.95", 17}, {"0.96", 17}, {"0.97", 17}, {"0.98", 16},
                               {"0.99", 16}, {"1.00", 16}, {"1.01", 15}, {"1.02", 15},
                               {"1.03", 15}, {"1.04", 14}, {"1.05", 14}}},
        DetailCase{"100", 29, {{"1.45", 7}, {"1.46", 7}, {"1.47", 7}, {"1.48", 7},
                               {"1.49", 7}, {"1.50", 7}, {"1.51", 7}, {"1.52", 6},
                               {"1.53", 6}, {"1.54", 6}, {"1.55", 6}}},
        // the capacity text changed to 200 before the row was clicked
        DetailCase{"200", 7, {{"0.35", 261}, {"0.36", 246}, {"0.37", 233}, {"0.38", 221},
                              {"0.39", 210}, {"0.40", 200}, {"0.41", 190}, {"0.42", 181},
                              {"0.43", 173}, {"0.44", 165}, {"0.45", 158}}}));

TEST(DetailTable, RowCountsAndEndsForEveryMainRow) {
    for (std::int32_t k = 0; k < kMainRowCount; ++k) {
        const std::vector<CapacityRow> rows = BuildDetailRows(k, 0.4, 100);
        // Row k = 0 starts at 1 hundredth instead of 0, which would be a zero diameter; every
        // other row starts at 5k.
        const std::int64_t first = k == 0 ? 1 : 5 * k;
        ASSERT_EQ(rows.size(), k == 0 ? 10u : 11u) << "k = " << k;
        EXPECT_EQ(rows.front().label, RowLabel(first));
        // The last row is always 5k + 10 hundredths, so k = 29 ends at 1.55, the largest label the
        // RowDiameter test checks.
        EXPECT_EQ(rows.back().label, RowLabel(5 * k + 10));
    }
}

// Both tables take d from the same h, so a detail row at a main diameter
// shows exactly the main row's capacity.
TEST(DetailTable, AgreesWithTheMainTableAtMainDiameters) {
    // The inputs include the rounding-sensitive cases of OrderAndPrecision and a negative
    // fractional capacity.
    const SpoolInputs inputs[] = {Inputs("100", "0.40"), Inputs("100", "0.54"),
                                  Inputs("250", "0.30"), Inputs("100", "0.12"),
                                  Inputs("450", "0.15"), Inputs("-100.5", "0.33")};
    for (const SpoolInputs& in : inputs) {
        const std::vector<CapacityRow> main = BuildMainRows(in.diameter, in.capacity);
        for (std::int32_t k = 0; k < kMainRowCount; ++k) {
            for (const CapacityRow& detail : BuildDetailRows(k, in.diameter, in.capacity)) {
                for (const CapacityRow& m : main) {
                    // Rows are matched by label text, so only detail rows at multiples of 0.05 mm
                    // are compared; the rest find no main row.
                    if (m.label == detail.label) {
                        EXPECT_EQ(detail.capacity, m.capacity)
                            << detail.label << " for " << in.capacity << " at " << in.diameter;
                    }
                }
            }
        }
    }
}

// The same five steps evaluated in double precision throughout, and with the
// row diameter taken as i × 0.05: what a naive port would compute.
std::int64_t DoubleOnlyCapacity(double d, double D0, double C0) {
    // Squares of D0 and d, their quotient, the product with C0 and a cast that truncates toward
    // zero, all in double.
    const double s = D0 * D0;
    const double p = d * d;
    const double q = s / p;
    const double r = q * C0;
    return static_cast<std::int64_t>(r);
}

// One row of one main table, with the figure the table shows and optionally the double-only figure
// for the same row.
struct OrderCase {
    std::string capacity;
    std::string diameter;
    std::int32_t h;               // row diameter in hundredths of a millimetre
    std::int64_t capacityAtRow;   // what the table shows
    std::int64_t doubleOnly;      // the five steps in double, where it differs; else -1
    friend std::ostream& operator<<(std::ostream& os, const OrderCase& c) {
        return os << c.capacity << " m at " << c.diameter << " mm, row " << RowLabel(c.h);
    }
};

class OrderAndPrecision : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OrderAndPrecision, TableShowsTheExactOrderFigure) {
    const OrderCase& c = GetParam();
    const SpoolInputs in = Inputs(c.capacity, c.diameter);
    const std::vector<CapacityRow> rows = BuildMainRows(in.diameter, in.capacity);
    // The main row index is h ÷ 5 − 1, so h = 15 reads rows[2], labelled 0.15; the label assertion
    // guards this mapping.
    const CapacityRow& row = rows[static_cast<std::size_t>(c.h / 5 - 1)];
    ASSERT_EQ(row.label, RowLabel(c.h));
    EXPECT_EQ(row.capacity, c.capacityAtRow);
    // The single-point CapacityAt must give the same figure as the table row, so both take the
    // same path from h.
    EXPECT_EQ(CapacityAt(RowDiameter(c.h), in.diameter, in.capacity), c.capacityAtRow);
    // A doubleOnly of −1 means that case is checked only against the table.
    if (c.doubleOnly >= 0) {
        EXPECT_EQ(DoubleOnlyCapacity(RowDiameter(c.h), in.diameter, in.capacity), c.doubleOnly);
    }
}

// 100 m at 0.54, row 0.05: 10.8² × 100 is 11664 in decimals; the table shows 11664 and the
// double-only steps 11663. For 450 m at 0.15 the order is reversed at row 0.45, 49 against 50. For
// 250 m at 0.30, row 0.05 is 36 × 250 = 9000 in decimals, and the table shows 8999.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, OrderAndPrecision,
    ::testing::Values(
        OrderCase{"100", "0.54", 5, 11664, 11663}, OrderCase{"100", "0.54", 10, 2916, 2915},
        OrderCase{"100", "0.54", 15, 1296, 1296}, OrderCase{"100", "0.54", 20, 729, 728},
        OrderCase{"450", "0.15", 5, 4049, -1}, OrderCase{"450", "0.15", 15, 450, -1},
        OrderCase{"450", "0.15", 45, 49, 50},
        OrderCase{"250", "0.30", 5, 8999, -1}, OrderCase{"250", "0.30", 10, 2249, -1},
        OrderCase{"250", "0.30", 15, 1000, -1},
        OrderCase{"100", "0.12", 5, 575, -1}, OrderCase{"100", "0.12", 10, 143, -1},
        OrderCase{"100", "0.12", 15, 64, -1}, OrderCase{"100", "0.12", 20, 35, -1},
        OrderCase{"100", "0.12", 40, 8, -1},
        OrderCase{"100.5", "0.40", 5, 6432, -1}, OrderCase{"100.5", "0.40", 10, 1608, -1},
        OrderCase{"100.5", "0.40", 15, 714, -1}, OrderCase{"100.5", "0.40", 20, 402, -1},
        OrderCase{"100.5", "0.40", 25, 257, -1}));

// d is the double nearest h ÷ 100; i × 0.05 in double is another double for
// eleven main rows, and with it another capacity.
TEST(RowDiameter, NearestDoubleToHundredthsAndTheLabelOfIt) {
    // Covers every hundredth up to 1.55, the largest detail label.
    for (std::int64_t h = 1; h <= 155; ++h) {
        const std::string label = RowLabel(h);
        // RowDiameter(h) must be bit-identical to the double nearest the two-decimal label, so the
        // label and the diameter used never disagree.
        EXPECT_EQ(BitsOf(RowDiameter(h)), BitsOf(NearestDouble(label))) << label;
        EXPECT_EQ(FormatFixed(static_cast<Extended>(h) / 100.0L, 2), label);
        // In this range every label has the form d.dd, four characters with the point second.
        ASSERT_EQ(label.size(), 4u);
        EXPECT_EQ(label[1], '.');
    }
    EXPECT_EQ(RowLabel(5), "0.05");
    EXPECT_EQ(RowLabel(100), "1.00");
    EXPECT_EQ(RowLabel(155), "1.55");

    std::set<int> differing;
    for (int i = 1; i <= kMainRowCount; ++i) {
        // i × 0.05 rounds twice, once in 0.05 and once in the product, so it can land on a
        // neighbouring double.
        if (BitsOf(i * 0.05) != BitsOf(RowDiameter(5 * i))) differing.insert(i);
    }
    // Eleven of the thirty main rows differ, among them i = 3, the 0.15 row used below.
    EXPECT_EQ(differing, (std::set<int>{3, 6, 7, 12, 14, 17, 19, 23, 24, 28, 29}));

    const SpoolInputs in = Inputs("100", "0.12");
    EXPECT_EQ(CapacityAt(RowDiameter(15), in.diameter, in.capacity), 64);
    // 100 m at 0.12, row 0.15: 0.64 × 100 is 64; the nearest double to 0.15 gives 64, while 3 ×
    // 0.05 gives 63.
    EXPECT_EQ(CapacityAt(3 * 0.05, in.diameter, in.capacity), 63);
}

TEST(MainTable, NegativeCapacityTruncatesTowardZero) {
    // Each row must be the exact negation of the start-up row: row 0.15 is (0.40 ÷ 0.15)² × 100 =
    // 711.1, shown as −711, not −712.
    const SpoolInputs in = Inputs("-100", "0.40");
    const std::vector<CapacityRow> rows = BuildMainRows(in.diameter, in.capacity);
    ASSERT_EQ(rows.size(), kStartUpTable.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].capacity, -kStartUpTable[i].capacity) << rows[i].label;
    }
    EXPECT_EQ(RowText(rows[2]), "0.15\t-711");
}

TEST(MainTable, NegativeDiameterGivesTheSameTable) {
    // The diameter only enters squared, so its sign drops out.
    const SpoolInputs in = Inputs("100", "-0.40");
    ExpectRows(BuildMainRows(in.diameter, in.capacity), kStartUpTable);
}

TEST(MainTable, ZeroInputsNeverShowNegativeZero) {
    const std::pair<std::string, std::string> inputs[] = {
        {"100", "0"}, {"0", "0.40"}, {"-0", "0.40"}, {"-100", "0"}, {"-100", "-0"}, {"0", "0"}};
    for (const auto& [capacity, diameter] : inputs) {
        const SpoolInputs in = Inputs(capacity, diameter);
        const std::vector<CapacityRow> rows = BuildMainRows(in.diameter, in.capacity);
        ASSERT_EQ(rows.size(), 30u);
        for (const CapacityRow& row : rows) {
            // Every row must show a plain 0, never −0.
            EXPECT_EQ(RowText(row), row.label + "\t0") << capacity << " at " << diameter;
        }
    }
}

// A fault arises at the first row or before it, so no partial table exists.
struct FaultCase {
    // Passed as doubles straight to the builders, bypassing the parser, so values such as infinity
    // need no text.
    double diameter;
    double capacity;
    bool invalidOp;  // otherwise overflow
};

TEST(Faults, ArithmeticFaultsOfTheTables) {
    const FaultCase cases[] = {
        {0.4, 1e18, true},          // 6.4e19 at 0.05 mm is beyond 64 bits
        {0.4, INFINITY, true},      // capacity text "1e6000"
        {INFINITY, 100, true},      // diameter text "1e6000"
        {0.0, INFINITY, true},      // 0 × infinity
        {1.5e154, 100, false},      // D0² beyond the double range
        {0.4, 1e307, false},        // r beyond the double range
    };
    for (const FaultCase& c : cases) {
        // Each case must fault with the same kind in both builders; detail row 0 is used because
        // its first diameter, 0.01 mm, is the smallest.
        if (c.invalidOp) {
            EXPECT_THROW(BuildMainRows(c.diameter, c.capacity), EInvalidOp) << c.diameter;
            EXPECT_THROW(BuildDetailRows(0, c.diameter, c.capacity), EInvalidOp) << c.diameter;
        } else {
            EXPECT_THROW(BuildMainRows(c.diameter, c.capacity), EOverflow) << c.diameter;
            EXPECT_THROW(BuildDetailRows(0, c.diameter, c.capacity), EOverflow) << c.diameter;
        }
    }
    // just below the 64-bit limit the table is still computed
    const std::int64_t first = BuildMainRows(0.4, 1e17).front().capacity;
    EXPECT_GT(first, 6399000000000000000);
    EXPECT_LT(first, 6401000000000000000);
}

TEST(Faults, CapacityAtADiameterOfZero) {
    // With D0 = 0.4 the division is nonzero ÷ 0, a division by zero; with D0 = 0 it is 0 ÷ 0, an
    // invalid operation.
    EXPECT_THROW(CapacityAt(0.0, 0.4, 100), EZeroDivide);
    EXPECT_THROW(CapacityAt(0.0, 0.0, 100), EInvalidOp);
}

}  // namespace
}  // namespace windrake
