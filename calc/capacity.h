#pragma once
// How many whole metres of line of diameter d fit on a spool that holds C0
// metres of diameter D0: D0² ÷ d² × C0, in a fixed order and precision,
// truncated toward zero. With layers already on the spool, what still fits:
// from that product, before it is narrowed to a double, each layer's
// d_i² ÷ d² × L_i is subtracted in winding order. Without layers the results
// are exactly those of the plain forms.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "calc/spool_layer.h"

namespace windrake {

struct CapacityRow {
    std::string label;      // "0.05" … "1.55": h div 100, ".", h mod 100 in two digits
    std::int64_t capacity;  // metres, truncated toward zero
};

// The text a list shows: label, TAB, capacity.
std::string RowText(const CapacityRow& row);

using SpoolLayers = std::span<const SpoolLayer>;

// Throws the arithmetic faults (EOverflow, EInvalidOp, EZeroDivide). With at
// least one layer, EOverfullSpool first when the layers, taken as line of
// diameter D0, need more than C0 metres; its test divides by D0², so a D0 of
// 0 is then EZeroDivide.
std::int64_t CapacityAt(double d, double D0, double C0);
std::int64_t CapacityAt(double d, double D0, double C0, SpoolLayers layers);

inline constexpr int kMainRowCount = 30;

// 30 rows, 0.05 mm to 1.50 mm in 0.05 mm steps.
std::vector<CapacityRow> BuildMainRows(double D0, double C0);
std::vector<CapacityRow> BuildMainRows(double D0, double C0, SpoolLayers layers);

// Rows in 0.01 mm steps from main row k−1 to main row k+1 (10 rows for k = 0,
// 11 for every k ≥ 1).
std::vector<CapacityRow> BuildDetailRows(std::int32_t k, double D0, double C0);
std::vector<CapacityRow> BuildDetailRows(std::int32_t k, double D0, double C0,
                                         SpoolLayers layers);

// The double nearest to h ÷ 100, as both tables use it.
double RowDiameter(std::int64_t h);
// h ÷ 100 with two decimals, "0.05" for 5; every row has h ≥ 1.
std::string RowLabel(std::int64_t h);

}  // namespace windrake
