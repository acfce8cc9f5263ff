// What still fits on a spool that already holds layers: the tables without
// layers, worked examples, the boundaries that the fixed roundings decide, a
// sweep against an exact reference, the over-full spool, and the reading of
// a layer's two texts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "calc/capacity.h"
#include "calc/input_values.h"
#include "calc/spool_layer.h"
#include "exact_reference.h"
#include "testkit/table_or_fault.h"
#include "tests/start_up_table.h"

namespace windrake {
namespace {

namespace exact = testing::exact;
using testkit::TableOrFault;

struct LayerText {
    std::string length;
    std::string diameter;
};

// A spool and its layers exactly as the texts are read.
struct Spool {
    double D0;
    double C0;
    std::vector<SpoolLayer> layers;
};

Spool Read(const std::string& capacity, const std::string& diameter,
           const std::vector<LayerText>& layers) {
    const std::optional<SpoolInputs> in = ParseSpoolInputs(capacity, diameter);
    if (!in) throw std::runtime_error("inputs do not parse: " + capacity + " " + diameter);
    Spool spool{in->diameter, in->capacity, {}};
    for (const LayerText& layer : layers) {
        spool.layers.push_back(ParseSpoolLayer(layer.length, layer.diameter));
    }
    return spool;
}

std::string Describe(const Spool& spool) {
    std::string text = std::to_string(spool.C0) + " m of " + std::to_string(spool.D0) + " mm";
    for (const SpoolLayer& layer : spool.layers) {
        text += " + " + std::to_string(layer.length) + " m of " + std::to_string(layer.diameter);
    }
    return text;
}

// The steps of the calculation in exact arithmetic, each result rounded
// explicitly: s to 64 bits and then 53, every other step to 64, the rest to
// 53 before it is truncated.
std::int64_t ReferenceAt(double d, const Spool& spool) {
    using exact::FromDouble;
    const exact::Binary D0 = FromDouble(spool.D0);
    const exact::Binary s = exact::ToDouble(exact::Mul(D0, D0));
    const exact::Binary p = exact::Mul(FromDouble(d), FromDouble(d));
    exact::Binary r = exact::Mul(exact::Div(s, p), FromDouble(spool.C0));
    for (const SpoolLayer& layer : spool.layers) {
        const exact::Binary di = FromDouble(layer.diameter);
        const exact::Binary ti = exact::Div(exact::Mul(di, di), p);
        r = exact::Sub(r, exact::Mul(ti, FromDouble(layer.length)));
    }
    return exact::Truncated(exact::ToDouble(r));
}

// Over-full: the layers as line of the rated diameter need more than C0.
bool ReferenceOverfull(const Spool& spool) {
    using exact::FromDouble;
    if (spool.layers.empty()) return false;
    const exact::Binary D0 = FromDouble(spool.D0);
    const exact::Binary p = exact::Mul(D0, D0);
    exact::Binary need;
    for (const SpoolLayer& layer : spool.layers) {
        const exact::Binary di = FromDouble(layer.diameter);
        const exact::Binary ti = exact::Div(exact::Mul(di, di), p);
        need = exact::Add(need, exact::Mul(ti, FromDouble(layer.length)));
    }
    return exact::Compare(need, FromDouble(spool.C0)) > 0;
}

// D0² ÷ d² × C0 − Σ dᵢ² ÷ d² × Lᵢ with no rounding at all, truncated.
std::int64_t UnroundedAt(double d, const Spool& spool) {
    using exact::FromDouble;
    const exact::Binary D0 = FromDouble(spool.D0);
    exact::Binary numerator = exact::ExactProduct(exact::ExactProduct(D0, D0), FromDouble(spool.C0));
    for (const SpoolLayer& layer : spool.layers) {
        const exact::Binary di = FromDouble(layer.diameter);
        numerator = exact::ExactSum(
            numerator, exact::Negated(exact::ExactProduct(exact::ExactProduct(di, di),
                                                          FromDouble(layer.length))));
    }
    return exact::TruncatedRatio(numerator, exact::ExactProduct(FromDouble(d), FromDouble(d)));
}

// The same steps in double precision throughout.
std::int64_t DoubleOnlyAt(double d, const Spool& spool) {
    double r = spool.D0 * spool.D0 / (d * d) * spool.C0;
    for (const SpoolLayer& layer : spool.layers) {
        r -= layer.diameter * layer.diameter / (d * d) * layer.length;
    }
    return static_cast<std::int64_t>(r);
}

// ---------------------------------------------------------------- no layers

TEST(NoLayers, StartUpTableUnchanged) {
    const std::vector<CapacityRow> rows = BuildMainRows(0.4, 100, {});
    ASSERT_EQ(rows.size(), testing::kStartUpTable.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].label, testing::kStartUpTable[i].label);
        EXPECT_EQ(rows[i].capacity, testing::kStartUpTable[i].capacity) << rows[i].label;
    }
}

// Inputs whose figures only the fixed order gives, and ones that fault.
TEST(NoLayers, EveryTableEqualsThePlainOne) {
    const std::pair<std::string, std::string> inputs[] = {
        {"100", "0.40"}, {"100", "0.54"}, {"450", "0.15"}, {"250", "0.30"}, {"100", "0.12"},
        {"100.5", "0.40"}, {"-100", "0.40"}, {"100", "0"}, {"0", "0.40"}, {"1e18", "0.40"},
        {"100", "1e200"}};
    for (const auto& [capacity, diameter] : inputs) {
        const Spool spool = Read(capacity, diameter, {});
        const double D0 = spool.D0, C0 = spool.C0;
        EXPECT_EQ(TableOrFault([&] { return BuildMainRows(D0, C0, {}); }),
                  TableOrFault([&] { return BuildMainRows(D0, C0); }))
            << capacity << " at " << diameter;
        for (std::int32_t k = 0; k < kMainRowCount; ++k) {
            EXPECT_EQ(TableOrFault([&] { return BuildDetailRows(k, D0, C0, {}); }),
                      TableOrFault([&] { return BuildDetailRows(k, D0, C0); }))
                << capacity << " at " << diameter << ", row " << k;
        }
    }
}

// ---------------------------------------------------------- worked examples

struct TableCase {
    std::string name;
    std::string capacity;
    std::string diameter;
    std::vector<LayerText> layers;
    std::vector<std::int64_t> main;  // 0.05 … 1.50
    friend std::ostream& operator<<(std::ostream& os, const TableCase& c) { return os << c.name; }
};

class WorkedTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(WorkedTables, MainTable) {
    const TableCase& c = GetParam();
    const Spool spool = Read(c.capacity, c.diameter, c.layers);
    const std::vector<CapacityRow> rows = BuildMainRows(spool.D0, spool.C0, spool.layers);
    ASSERT_EQ(rows.size(), c.main.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].label, RowLabel(5 * static_cast<std::int64_t>(i + 1)));
        EXPECT_EQ(rows[i].capacity, c.main[i]) << rows[i].label;
    }
}

const std::vector<std::int64_t> kHalfOf040 = {
    3200, 800, 355, 200, 128, 88, 65, 50, 39, 32, 26, 22, 18, 16, 14,
    12,   11,  9,   8,   8,   7,  6,  6,  5,  5,  4,  4,  4,  3,  3};

INSTANTIATE_TEST_SUITE_P(
    Layers, WorkedTables,
    ::testing::Values(
        // 100 m of 0.40 with 50 m of 0.40 on it: 50 m of 0.40 still fit
        TableCase{"HalfFull", "100", "0.40", {{"50", "0.40"}}, kHalfOf040},
        // the same half wound as two layers, or as 200 m of 0.20 backing
        TableCase{"HalfFullInTwoLayers", "100", "0.40", {{"30", "0.40"}, {"20", "0.40"}}, kHalfOf040},
        TableCase{"HalfFullOfThinnerLine", "100", "0.40", {{"200", "0.20"}}, kHalfOf040},
        TableCase{"BackingAndMono", "300", "0.30", {{"150", "0.20"}, {"40", "0.25"}},
                  {7399, 1849, 822, 462, 296, 205, 151, 115, 91, 74, 61, 51, 43, 37, 32,
                   28,   25,   22,  20,  18,  16,  15,  13,  12, 11, 10, 10, 9,  8,  8}},
        // exactly full: nothing fits, which is not an error; for 0.35 D0²
        // rounds down to a double, so the rest at 0.35 comes out a hair below 0
        TableCase{"ExactlyFull", "100", "0.35", {{"100", "0.35"}}, std::vector<std::int64_t>(30, 0)},
        TableCase{"ExactlyFullOfThinnerLine", "100", "0.40", {{"400", "0.20"}},
                  std::vector<std::int64_t>(30, 0)},
        // a layer of no length changes nothing
        TableCase{"EmptyLayer", "100", "0.40", {{"0", "0.25"}},
                  [] {
                      std::vector<std::int64_t> rows;
                      for (const auto& row : testing::kStartUpTable) rows.push_back(row.capacity);
                      return rows;
                  }()}),
    [](const auto& test) { return test.param.name; });

TEST(WorkedDetail, HalfFullAroundTheRatedDiameter) {
    const Spool spool = Read("100", "0.40", {{"50", "0.40"}});
    const std::vector<CapacityRow> rows = BuildDetailRows(7, spool.D0, spool.C0, spool.layers);
    const std::vector<std::string> expected = {"0.35\t65", "0.36\t61", "0.37\t58", "0.38\t55",
                                               "0.39\t52", "0.40\t50", "0.41\t47", "0.42\t45",
                                               "0.43\t43", "0.44\t41", "0.45\t39"};
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(RowText(rows[i]), expected[i]);
    EXPECT_EQ(CapacityAt(RowDiameter(40), spool.D0, spool.C0, spool.layers), 50);
}

// --------------------------------------------- boundaries the roundings decide

struct BoundaryCase {
    std::string name;
    std::string capacity;
    std::string diameter;
    std::vector<LayerText> layers;
    std::int32_t h;            // a main row, in hundredths of a millimetre
    std::int64_t shown;        // what the table shows
    std::int64_t unrounded;    // the formula over the same doubles, no rounding
    std::int64_t doubleOnly;   // the steps in double throughout
    friend std::ostream& operator<<(std::ostream& os, const BoundaryCase& c) { return os << c.name; }
};

class Boundaries : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(Boundaries, RoundingsDecideTheWholeMetre) {
    const BoundaryCase& c = GetParam();
    const Spool spool = Read(c.capacity, c.diameter, c.layers);
    const double d = RowDiameter(c.h);
    EXPECT_EQ(CapacityAt(d, spool.D0, spool.C0, spool.layers), c.shown);
    EXPECT_EQ(ReferenceAt(d, spool), c.shown);
    EXPECT_EQ(UnroundedAt(d, spool), c.unrounded);
    EXPECT_EQ(DoubleOnlyAt(d, spool), c.doubleOnly);
    const std::vector<CapacityRow> main = BuildMainRows(spool.D0, spool.C0, spool.layers);
    ASSERT_EQ(c.h % 5, 0);
    EXPECT_EQ(main[static_cast<std::size_t>(c.h / 5 - 1)].capacity, c.shown);
}

// 10 + 2^-48 and its neighbours, written out in decimal: on a spool of 60 m of
// 0.50 (whose square is exact) a layer of them leaves 50 − 2^-48, 50 − 2^-49
// and 50 − 3 × 2^-49 at 0.50, one exactly halfway between 50 and the double
// below it.
const std::string kTenAndTwoToMinus48 = "10.000000000000003552713678800500929355621337890625";
const std::string kTenAndTwoToMinus49 = "10.0000000000000017763568394002504646778106689453125";
const std::string kTenAndThreeTwoToMinus49 = "10.0000000000000053290705182007513940334320068359375";

INSTANTIATE_TEST_SUITE_P(
    Layers, Boundaries,
    ::testing::Values(
        // the narrowing to double: a tie goes to 50, whose significand is even
        BoundaryCase{"TieNarrowsToEven", "60", "0.50", {{kTenAndTwoToMinus48, "0.50"}}, 50, 50, 49, 50},
        BoundaryCase{"BelowTieNarrowsUp", "60", "0.50", {{kTenAndTwoToMinus49, "0.50"}}, 50, 50, 49, 50},
        BoundaryCase{"PastTieNarrowsDown", "60", "0.50", {{kTenAndThreeTwoToMinus49, "0.50"}}, 50, 49, 49, 49},
        // whole numbers the extended steps reach where double arithmetic
        // falls one short
        BoundaryCase{"ExtendedReachesTheWholeNumber", "335", "0.45", {{"31", "0.45"}}, 5, 24624, 24623, 24623},
        BoundaryCase{"TwoLayersReachTheWholeNumber", "563", "0.15", {{"176", "0.15"}, {"147", "0.15"}},
                     10, 540, 539, 539},
        BoundaryCase{"ThinLayerFromBelow", "75", "0.54", {{"151", "0.10"}}, 5, 8144, 8144, 8143},
        // and whole numbers that the steps miss by one, as 250 m of 0.30 at
        // 0.05 shows 8999 without layers
        BoundaryCase{"StepsFallShort", "91", "0.21", {{"9", "0.47"}}, 15, 89, 90, 89},
        BoundaryCase{"StepsFallShortWhereDoubleDoesNot", "130", "0.54", {{"195", "0.27"}}, 135, 12, 13, 13},
        BoundaryCase{"SecondLayerDecides", "483", "0.60", {{"69", "0.44"}, {"174", "0.22"}}, 65, 359,
                     359, 360}),
    [](const auto& test) { return test.param.name; });

TEST(BoundaryTexts, DecimalTextsAreTheDoublesMeant) {
    EXPECT_EQ(ParseSpoolLayer(kTenAndTwoToMinus48, "0.5").length, 10 + std::ldexp(1.0, -48));
    EXPECT_EQ(ParseSpoolLayer(kTenAndTwoToMinus49, "0.5").length, 10 + std::ldexp(1.0, -49));
    EXPECT_EQ(ParseSpoolLayer(kTenAndThreeTwoToMinus49, "0.5").length, 10 + std::ldexp(3.0, -49));
}

// ------------------------------------------------- sweep against the reference

// Spools as anglers type them: whole or one-decimal capacities, diameters in
// hundredths, one to three layers. Every main row and one detail table of each
// must equal the reference, and so must the decision that the spool is
// over-full.
TEST(Reference, SweepOfTypicalSpools) {
    // mt19937's numbers are the same in every standard library; its
    // distributions are not, so the draw is taken modulo the range.
    std::mt19937 random(20261214);
    const auto between = [&](int low, int high) {
        return low + static_cast<int>(random() % static_cast<std::uint32_t>(high - low + 1));
    };
    const auto hundredths = [](int h) {
        const std::string digits = std::to_string(100 + h % 100);
        return std::to_string(h / 100) + "." + digits.substr(1);
    };
    int tables = 0;
    int overfull = 0;
    for (int i = 0; i < 150; ++i) {
        std::vector<LayerText> layers;
        const int count = between(1, 3);
        for (int j = 0; j < count; ++j) {
            layers.push_back({std::to_string(between(0, 400)) + "." + std::to_string(between(0, 9)),
                              hundredths(between(5, 120))});
        }
        const Spool spool = Read(std::to_string(between(50, 900)), hundredths(between(8, 150)), layers);
        const std::int32_t k = between(0, kMainRowCount - 1);
        if (ReferenceOverfull(spool)) {
            ++overfull;
            EXPECT_THROW(BuildMainRows(spool.D0, spool.C0, spool.layers), EOverfullSpool)
                << Describe(spool);
            EXPECT_THROW(BuildDetailRows(k, spool.D0, spool.C0, spool.layers), EOverfullSpool)
                << Describe(spool);
            continue;
        }
        ++tables;
        for (const CapacityRow& row : BuildMainRows(spool.D0, spool.C0, spool.layers)) {
            const double d = std::stod(row.label);
            ASSERT_EQ(row.capacity, ReferenceAt(d, spool)) << row.label << " for " << Describe(spool);
        }
        for (const CapacityRow& row : BuildDetailRows(k, spool.D0, spool.C0, spool.layers)) {
            const double d = std::stod(row.label);
            ASSERT_EQ(row.capacity, ReferenceAt(d, spool)) << row.label << " for " << Describe(spool);
        }
    }
    // the draw must reach both outcomes, or half the comparison is idle
    EXPECT_GT(tables, 30);
    EXPECT_GT(overfull, 30);
}

// ------------------------------------------------------------ over-full spool

struct OverfullCase {
    std::string name;
    std::string capacity;
    std::string diameter;
    std::vector<LayerText> layers;
    std::string neededMetres;  // empty: the spool is not over-full
    friend std::ostream& operator<<(std::ostream& os, const OverfullCase& c) { return os << c.name; }
};

class Overfull : public ::testing::TestWithParam<OverfullCase> {};

TEST_P(Overfull, ErrorOrTable) {
    const OverfullCase& c = GetParam();
    const Spool spool = Read(c.capacity, c.diameter, c.layers);
    if (c.neededMetres.empty()) {
        EXPECT_EQ(BuildMainRows(spool.D0, spool.C0, spool.layers).size(), 30u);
        EXPECT_FALSE(ReferenceOverfull(spool));
        return;
    }
    EXPECT_TRUE(ReferenceOverfull(spool));
    for (int table = 0; table < 3; ++table) {
        try {
            if (table == 0) BuildMainRows(spool.D0, spool.C0, spool.layers);
            if (table == 1) BuildDetailRows(29, spool.D0, spool.C0, spool.layers);
            if (table == 2) CapacityAt(0.05, spool.D0, spool.C0, spool.layers);
            ADD_FAILURE() << "no error from table " << table;
        } catch (const EOverfullSpool& e) {
            EXPECT_EQ(e.NeededMetres(), c.neededMetres);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layers, Overfull,
    ::testing::Values(
        OverfullCase{"OneMetreTooMuch", "100", "0.40", {{"101", "0.40"}}, "101"},
        // rounded up, so the figure is always more than the capacity
        OverfullCase{"HalfAMetreTooMuch", "100", "0.40", {{"50", "0.40"}, {"50.5", "0.40"}}, "101"},
        OverfullCase{"ThinnerLineCountsByItsSquare", "100", "0.40", {{"400.5", "0.20"}}, "101"},
        OverfullCase{"ThickerLine", "100", "0.40", {{"30", "0.80"}}, "120"},
        OverfullCase{"FractionalCapacity", "99.5", "0.40", {{"99.75", "0.40"}}, "100"},
        // a spool rated for less than nothing holds not even an empty layer
        OverfullCase{"NegativeCapacity", "-100", "0.40", {{"0", "0.40"}}, "0"},
        // beyond 2^63 the figure is written as the fixed form writes any real
        // of that size, sign place included
        OverfullCase{"Huge", "100", "0.40", {{"1e300", "0.40"}}, " 1.0E+0300"},
        OverfullCase{"ExactlyFull", "100", "0.35", {{"60", "0.35"}, {"40", "0.35"}}, ""},
        OverfullCase{"JustFits", "100", "0.40", {{"99.99", "0.40"}}, ""}),
    [](const auto& test) { return test.param.name; });

TEST(Overfull, WholeMetresUpToTheIntegerRange) {
    // Just below 2^63 − 1 and 2^63 an extended value can still have a half:
    // rounded up, the first is the largest 64-bit integer, the second is not
    // one and is written in the fixed form (18 significant digits).
    EXPECT_EQ(EOverfullSpool(Extended(9223372036854775806) + Extended(0.5)).NeededMetres(),
              "9223372036854775807");
    EXPECT_EQ(EOverfullSpool(Extended(9223372036854775807) + Extended(0.5)).NeededMetres(),
              "9223372036854775810");
    EXPECT_EQ(EOverfullSpool(Extended(0)).NeededMetres(), "0");
    EXPECT_EQ(EOverfullSpool(Extended(0.25)).NeededMetres(), "1");
    EXPECT_EQ(EOverfullSpool(Extended(7)).NeededMetres(), "7");
}

TEST(Overfull, ComesBeforeAnyRowAndAfterTheSquareOfTheRatedDiameter) {
    const std::vector<SpoolLayer> layers = {{1, 0.4}};
    // an overflow of D0² is found first, as without layers
    EXPECT_THROW(BuildMainRows(1.5e154, 100, layers), EOverflow);
    // a capacity too large for the first row is no excuse for over-full layers
    EXPECT_THROW(BuildMainRows(0.4, 1e18, std::vector<SpoolLayer>{{2e18, 0.4}}), EOverfullSpool);
    EXPECT_THROW(BuildMainRows(0.4, 1e18, layers), EInvalidOp);
    // a spool rated for line of no diameter: the layers' share divides by 0
    EXPECT_THROW(BuildMainRows(0, 100, layers), EZeroDivide);
}

// ---------------------------------------------------------- a layer's texts

enum class LayerOutcome { Layer, BadLength, BadDiameter, Overflow };

struct LayerTextCase {
    std::string length;
    std::string diameter;
    LayerOutcome outcome;
    double expectedLength = 0;
    double expectedDiameter = 0;
    friend std::ostream& operator<<(std::ostream& os, const LayerTextCase& c) {
        return os << '"' << c.length.substr(0, 20) << "\" : \"" << c.diameter.substr(0, 20) << '"';
    }
};

class LayerTexts : public ::testing::TestWithParam<LayerTextCase> {};

TEST_P(LayerTexts, ReadAsTheWindowReadsItsTexts) {
    const LayerTextCase& c = GetParam();
    try {
        const SpoolLayer layer = ParseSpoolLayer(c.length, c.diameter);
        ASSERT_EQ(c.outcome, LayerOutcome::Layer);
        EXPECT_EQ(layer.length, c.expectedLength);
        EXPECT_EQ(layer.diameter, c.expectedDiameter);
    } catch (const EBadLayer& e) {
        const bool length = e.Field() == LayerField::Length;
        EXPECT_EQ(c.outcome, length ? LayerOutcome::BadLength : LayerOutcome::BadDiameter);
        EXPECT_EQ(e.Text(), length ? c.length : c.diameter);
    } catch (const EOverflow&) {
        EXPECT_EQ(c.outcome, LayerOutcome::Overflow);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LayerTexts,
    ::testing::Values(
        LayerTextCase{"50", "0.40", LayerOutcome::Layer, 50, 0.4},
        LayerTextCase{" 50", " 4.00000000000000E-0001", LayerOutcome::Layer, 50, 0.4},
        LayerTextCase{"0", "0.40", LayerOutcome::Layer, 0, 0.4},
        LayerTextCase{"12.5", "1e-3", LayerOutcome::Layer, 12.5, 0.001},
        LayerTextCase{"", "0.40", LayerOutcome::BadLength},
        LayerTextCase{"fifty", "0.40", LayerOutcome::BadLength},
        LayerTextCase{"50 ", "0.40", LayerOutcome::BadLength},
        LayerTextCase{"50m", "0.40", LayerOutcome::BadLength},
        LayerTextCase{"-5", "0.40", LayerOutcome::BadLength},
        LayerTextCase{"-1e-400", "0.40", LayerOutcome::Layer, -0.0, 0.4},  // −0 once a double
        LayerTextCase{"1e6000", "0.40", LayerOutcome::BadLength},        // infinite
        LayerTextCase{"50", "", LayerOutcome::BadDiameter},
        LayerTextCase{"50", "0,40", LayerOutcome::BadDiameter},
        LayerTextCase{"50", "abc", LayerOutcome::BadDiameter},
        LayerTextCase{"50", "0", LayerOutcome::BadDiameter},
        LayerTextCase{"50", "-0", LayerOutcome::BadDiameter},
        LayerTextCase{"50", "1e-400", LayerOutcome::BadDiameter},  // 0 once a double
        LayerTextCase{"50", "-0.40", LayerOutcome::BadDiameter},
        LayerTextCase{"50", "1e6000", LayerOutcome::BadDiameter},
        // the length is read first, as it is entered: its fault wins, and the
        // diameter is not read
        LayerTextCase{"x", "0,40", LayerOutcome::BadLength},
        LayerTextCase{"x", "1e400", LayerOutcome::BadLength},
        LayerTextCase{"1e400", "0,40", LayerOutcome::Overflow},
        LayerTextCase{"50", "1e400", LayerOutcome::Overflow},
        LayerTextCase{"1e400", "0.40", LayerOutcome::Overflow}));

}  // namespace
}  // namespace windrake
