// The whole path from the two input texts to the lists' lines: the texts as
// the Calculate button reads them, the main table, the detail table of one
// row, and each row's text. Only arithmetic faults (EMathError) may end it.
//
// Input: one byte choosing the main row k (byte mod 30), then the capacity
// text, a line feed, and the diameter text.
//
// The tables hold 30 rows (0.05 to 1.50) and 10 or 11 detail rows in
// 0.01 mm steps; a detail row at a main row's diameter shows the same
// capacity; capacities never grow with the diameter for a positive
// capacity, nor shrink for a negative one; a row's text is its label, TAB,
// its capacity. On a spool whose capacity is not negative and whose rated
// diameter is not 0, a layer of no length changes nothing: the same rows, or
// the same fault.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/capacity.h"
#include "calc/errors.h"
#include "calc/input_values.h"
#include "calc/spool_layer.h"
#include "fuzz_support.h"
#include "testkit/table_or_fault.h"

namespace windrake::fuzz {
namespace {

using testkit::TableOrFault;

std::string Label(std::int64_t hundredths) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", static_cast<int>(hundredths / 100),
                  static_cast<int>(hundredths % 100));
    return text;
}

// Rows of consecutive diameters from `first` hundredths on.
void CheckRows(const std::vector<CapacityRow>& rows, std::int64_t first, std::int64_t step,
               double C0, std::string_view table) {
    const std::string what(table);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CapacityRow& row = rows[i];
        Require(row.label == Label(first + step * static_cast<std::int64_t>(i)),
                what + ": labels in steps", row.label);
        Require(RowText(row) == row.label + "\t" + std::to_string(row.capacity),
                what + ": a row's text is label, TAB, capacity", RowText(row));
        if (i == 0) continue;
        const std::int64_t before = rows[i - 1].capacity;
        if (C0 > 0) Require(row.capacity <= before, what + ": capacity falls", RowText(row));
        if (C0 < 0) Require(row.capacity >= before, what + ": capacity rises", RowText(row));
    }
}

void CheckEmptyLayer(std::int32_t k, double D0, double C0) {
    if (!(C0 >= 0) || D0 == 0) return;
    // of the rated line itself where that is a possible layer
    const SpoolLayer layer{0.0, std::isfinite(D0) && D0 > 0 ? D0 : 0.4};
    const SpoolLayers one(&layer, 1);
    Require(TableOrFault([&] { return BuildMainRows(D0, C0, one); }) ==
                TableOrFault([&] { return BuildMainRows(D0, C0); }),
            "main table: a layer of no length changes nothing");
    Require(TableOrFault([&] { return BuildDetailRows(k, D0, C0, one); }) ==
                TableOrFault([&] { return BuildDetailRows(k, D0, C0); }),
            "detail table: a layer of no length changes nothing");
}

void CheckTables(std::int32_t k, std::string_view capacityText, std::string_view diameterText) {
    std::optional<SpoolInputs> inputs;
    try {
        inputs = ParseSpoolInputs(capacityText, diameterText);
    } catch (const EMathError&) {
        return;
    }
    if (!inputs) return;
    const double D0 = inputs->diameter;
    const double C0 = inputs->capacity;
    CheckEmptyLayer(k, D0, C0);

    std::optional<std::vector<CapacityRow>> main;
    try {
        main = BuildMainRows(D0, C0);
    } catch (const EMathError&) {
    }
    if (main) {
        Require(main->size() == kMainRowCount, "main table: 30 rows");
        CheckRows(*main, 5, 5, C0, "main table");
    }

    std::vector<CapacityRow> detail;
    try {
        detail = BuildDetailRows(k, D0, C0);
    } catch (const EMathError&) {
        return;
    }
    Require(detail.size() == (k == 0 ? 10u : 11u), "detail table: 10 rows for k = 0, else 11");
    const std::int64_t first = k == 0 ? 1 : 5 * static_cast<std::int64_t>(k);
    CheckRows(detail, first, 1, C0, "detail table");
    if (!main) return;
    for (std::size_t i = 0; i < detail.size(); ++i) {
        const std::int64_t h = first + static_cast<std::int64_t>(i);
        if (h % 5 != 0 || h / 5 > kMainRowCount) continue;  // 1.55 has no main row
        const CapacityRow& same = (*main)[static_cast<std::size_t>(h / 5 - 1)];
        Require(detail[i].capacity == same.capacity,
                "detail row at a main row's diameter: the same capacity",
                RowText(detail[i]) + " against " + RowText(same));
    }
}

}  // namespace
}  // namespace windrake::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return -1;
    const auto k = static_cast<std::int32_t>(data[0] % windrake::kMainRowCount);
    const std::string_view texts(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t split = texts.find('\n');
    if (split == std::string_view::npos) return -1;
    windrake::fuzz::CheckTables(k, texts.substr(0, split), texts.substr(split + 1));
    return 0;
}
