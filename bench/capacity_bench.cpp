// The main table for the start-up inputs, with its 30 row texts, against the
// same rows computed the naive way: double arithmetic, d = i × 0.05 and
// std::to_chars for the texts. The naive rows are wrong in places; they are
// only the measure of what the exact order and precision cost.

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/capacity.h"
#include "calc_bench_bodies.h"

namespace windrake::bench {

namespace {

std::vector<std::string> NaiveRowTexts(double D0, double C0) {
    std::vector<std::string> texts;
    texts.reserve(kMainRowCount);
    const double s = D0 * D0;
    for (int i = 1; i <= kMainRowCount; ++i) {
        const double d = i * 0.05;
        const auto capacity = static_cast<std::int64_t>(s / (d * d) * C0);
        char buffer[64];
        char* const end = buffer + sizeof buffer;
        auto written = std::to_chars(buffer, end, d, std::chars_format::fixed, 2);
        *written.ptr++ = '\t';
        written = std::to_chars(written.ptr, end, capacity);
        texts.emplace_back(buffer, written.ptr);
    }
    return texts;
}

}  // namespace

void RegisterCapacityBenchmarks(std::vector<SpeedGoal>& goals) {
    benchmark::RegisterBenchmark("MainTable/exact", MainTable<ExactRowTexts>)
        ->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark("MainTable/naive", MainTable<NaiveRowTexts>)
        ->Repetitions(kRepetitions);
    goals.push_back({"BuildMainRows + 30 RowText vs naive double rows", "MainTable/exact",
                     "MainTable/naive", 1.5});
    goals.push_back({"the same with the software extended type vs x87", "MainTable/soft",
                     "MainTable/exact", 3.0});
    goals.push_back({"the same with the software extended type vs naive", "MainTable/soft",
                     "MainTable/naive", 1.5, true});
}

}  // namespace windrake::bench
