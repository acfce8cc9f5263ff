#include "calc/capacity.h"

#include "calc/extended.h"
#include "calc/number_text.h"

namespace windrake {

namespace {

// Step 1 of every table: D0² rounded to extended, then to double, once.
double SquareOfKnownDiameter(double D0) { return extended::ToDouble(extended::Mul(D0, D0)); }

// The order is fixed: s ÷ d², then × C0. d² stays extended; only the
// product is rounded to double before truncation.
std::int64_t CapacityFromSquare(double d, double s, double C0) {
    const Extended p = extended::Mul(d, d);
    const Extended q = extended::Div(s, p);
    const double r = extended::ToDouble(extended::Mul(q, C0));
    return TruncToInt64(r);
}

CapacityRow RowAt(std::int64_t h, double s, double C0) {
    return {RowLabel(h), CapacityFromSquare(RowDiameter(h), s, C0)};
}

}  // namespace

double RowDiameter(std::int64_t h) {
    return static_cast<double>(static_cast<Extended>(h) / Extended(100.0));
}

std::string RowLabel(std::int64_t h) {
    const auto hundredths = static_cast<std::uint64_t>(h);
    std::string label = std::to_string(hundredths / 100);
    label += '.';
    label += static_cast<char>('0' + hundredths / 10 % 10);
    label += static_cast<char>('0' + hundredths % 10);
    return label;
}

std::string RowText(const CapacityRow& row) {
    std::string text = row.label;
    text += '\t';
    text += FormatInteger(row.capacity);
    return text;
}

std::int64_t CapacityAt(double d, double D0, double C0) {
    return CapacityFromSquare(d, SquareOfKnownDiameter(D0), C0);
}

std::vector<CapacityRow> BuildMainRows(double D0, double C0) {
    const double s = SquareOfKnownDiameter(D0);
    std::vector<CapacityRow> rows;
    rows.reserve(kMainRowCount);
    for (std::int64_t i = 1; i <= kMainRowCount; ++i) rows.push_back(RowAt(5 * i, s, C0));
    return rows;
}

std::vector<CapacityRow> BuildDetailRows(std::int32_t k, double D0, double C0) {
    std::int64_t first = 5 * static_cast<std::int64_t>(k);
    const std::int64_t last = first + 10;
    if (first < 1) first = 1;
    const double s = SquareOfKnownDiameter(D0);
    std::vector<CapacityRow> rows;
    if (last >= first) rows.reserve(static_cast<std::size_t>(last - first + 1));
    for (std::int64_t h = first; h <= last; ++h) rows.push_back(RowAt(h, s, C0));
    return rows;
}

}  // namespace windrake
