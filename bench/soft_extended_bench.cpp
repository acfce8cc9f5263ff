// The main table with its 30 row texts, ParseReal and FormatReal once more
// with the software extended type, beside the x87 rows of the same run. This
// file and a second copy of the calculation core are compiled with the
// software type and under another top namespace (CMakeLists.txt), so that
// both arithmetics stand in one program; the names here end in "/soft".

#include <string>

#include "calc_bench_bodies.h"

static_assert(WINDRAKE_SOFT_EXTENDED, "compiled with the software extended type only");

void RegisterSoftExtendedBenchmarks() {
    using namespace windrake::bench;
    benchmark::RegisterBenchmark("MainTable/soft", MainTable<ExactRowTexts>)
        ->Repetitions(kRepetitions);
    for (const char* text : kParseTexts) {
        const std::string quoted = std::string("\"") + text + "\"";
        benchmark::RegisterBenchmark(("ParseReal/soft/" + quoted).c_str(), ParseRealBench, text)
            ->Repetitions(kRepetitions);
    }
    benchmark::RegisterBenchmark("FormatReal/soft", FormatRealBench)->Repetitions(kRepetitions);
}
