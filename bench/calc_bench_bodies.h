#pragma once
// What the calculation benchmarks time, written once for both arithmetics:
// the x87 benchmarks and the software-type copy (soft_extended_bench.cpp,
// compiled under another namespace) include this header, so the rows they
// compare do the same work on the same inputs.

#include <string>
#include <string_view>
#include <vector>

#include "benchmarks.h"
#include "calc/capacity.h"
#include "calc/number_text.h"

namespace windrake::bench {

// The main table with its 30 row texts, as the window shows them.
inline std::vector<std::string> ExactRowTexts(double D0, double C0) {
    const std::vector<CapacityRow> rows = BuildMainRows(D0, C0);
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    for (const CapacityRow& row : rows) texts.push_back(RowText(row));
    return texts;
}

// The start-up inputs through Rows.
template <std::vector<std::string> (*Rows)(double, double)>
void MainTable(benchmark::State& state) {
    double D0 = 0.4;
    double C0 = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(D0);
        benchmark::DoNotOptimize(C0);
        std::vector<std::string> texts = Rows(D0, C0);
        benchmark::DoNotOptimize(texts.data());
    }
}

inline void ParseRealBench(benchmark::State& state, const char* text) {
    const std::string_view view(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(view.data());
        RealParse parsed = ParseReal(view);
        benchmark::DoNotOptimize(parsed);
    }
}

// Values the program formats: diameters, capacities and stored settings.
// They are taken in turn within one iteration, so half of them go the way
// of values below 10 and half the way of the digit expansion, and branch
// prediction cannot settle on either.
inline const Extended kFormatValues[] = {0.4, 100.0, 2.0 / 3.0, 12.125, 1.55, 123.456};

inline void FormatRealBench(benchmark::State& state) {
    for (auto _ : state) {
        for (Extended v : kFormatValues) {
            benchmark::DoNotOptimize(v);
            std::string text = FormatReal(v);
            benchmark::DoNotOptimize(text.data());
        }
    }
}

}  // namespace windrake::bench
