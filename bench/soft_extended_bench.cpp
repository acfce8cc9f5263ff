// The main table with its 30 row texts, ParseReal and FormatReal once more
// with the software extended type, beside the x87 rows of the same run. This
// file and a second copy of the calculation core are compiled with the
// software type and under another top namespace (CMakeLists.txt), so that
// both arithmetics stand in one program; the names here end in "/soft".

#include <string>
#include <vector>

#include "benchmarks.h"
#include "calc/capacity.h"
#include "calc/number_text.h"

static_assert(WINDRAKE_SOFT_EXTENDED, "compiled with the software extended type only");

namespace windrake::bench {

namespace {

void SoftMainTable(benchmark::State& state) {
    double D0 = 0.4;
    double C0 = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(D0);
        benchmark::DoNotOptimize(C0);
        const std::vector<CapacityRow> rows = BuildMainRows(D0, C0);
        std::vector<std::string> texts;
        texts.reserve(rows.size());
        for (const CapacityRow& row : rows) texts.push_back(RowText(row));
        benchmark::DoNotOptimize(texts.data());
    }
}

void SoftParseReal(benchmark::State& state, const char* text) {
    const std::string_view view(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(view.data());
        RealParse parsed = ParseReal(view);
        benchmark::DoNotOptimize(parsed);
    }
}

void SoftFormatReal(benchmark::State& state) {
    const Extended values[] = {0.4, 100.0, 2.0 / 3.0, 12.125, 1.55, 123.456};
    for (auto _ : state) {
        for (Extended v : values) {
            benchmark::DoNotOptimize(v);
            std::string text = FormatReal(v);
            benchmark::DoNotOptimize(text.data());
        }
    }
}

}  // namespace

}  // namespace windrake::bench

void RegisterSoftExtendedBenchmarks() {
    using namespace windrake::bench;
    benchmark::RegisterBenchmark("MainTable/soft", SoftMainTable)->Repetitions(kRepetitions);
    for (const char* text : kParseTexts) {
        const std::string quoted = std::string("\"") + text + "\"";
        benchmark::RegisterBenchmark(("ParseReal/soft/" + quoted).c_str(), SoftParseReal, text)
            ->Repetitions(kRepetitions);
    }
    benchmark::RegisterBenchmark("FormatReal/soft", SoftFormatReal)->Repetitions(kRepetitions);
}
