// The number text forms against the C library doing the same job on long
// double: strtold for reading, snprintf for the scientific and fixed forms.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/number_text.h"
#include "calc_bench_bodies.h"

namespace windrake::bench {

namespace {

void StrtoldBench(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        char* end = nullptr;
        Extended value = std::strtold(text, &end);
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(end);
    }
}

void SnprintfScientificBench(benchmark::State& state) {
    for (auto _ : state) {
        for (Extended v : kFormatValues) {
            benchmark::DoNotOptimize(v);
            char text[32];
            std::snprintf(text, sizeof text, "%.14Le", v);
            benchmark::DoNotOptimize(text);
        }
    }
}

void FormatFixedBench(benchmark::State& state) {
    for (auto _ : state) {
        for (Extended v : kFormatValues) {
            benchmark::DoNotOptimize(v);
            std::string text = FormatFixed(v, 2);
            benchmark::DoNotOptimize(text.data());
        }
    }
}

void SnprintfFixedBench(benchmark::State& state) {
    for (auto _ : state) {
        for (Extended v : kFormatValues) {
            benchmark::DoNotOptimize(v);
            char text[32];
            std::snprintf(text, sizeof text, "%.2Lf", v);
            benchmark::DoNotOptimize(text);
        }
    }
}

}  // namespace

void RegisterNumberTextBenchmarks(std::vector<SpeedGoal>& goals) {
    for (const char* text : kParseTexts) {
        const std::string quoted = std::string("\"") + text + "\"";
        benchmark::RegisterBenchmark(("ParseReal/" + quoted).c_str(), ParseRealBench, text)
            ->Repetitions(kRepetitions);
        benchmark::RegisterBenchmark(("strtold/" + quoted).c_str(), StrtoldBench, text)
            ->Repetitions(kRepetitions);
        goals.push_back({"ParseReal(" + quoted + ") vs strtold", "ParseReal/" + quoted,
                         "strtold/" + quoted, 1.0 / 3});
    }
    benchmark::RegisterBenchmark("FormatReal", FormatRealBench)->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark("snprintf(%.14Le)", SnprintfScientificBench)
        ->Repetitions(kRepetitions);
    goals.push_back({"FormatReal vs snprintf(\"%.14Le\")", "FormatReal", "snprintf(%.14Le)", 1.0 / 3});
    benchmark::RegisterBenchmark("FormatFixed(v, 2)", FormatFixedBench)->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark("snprintf(%.2Lf)", SnprintfFixedBench)->Repetitions(kRepetitions);
    goals.push_back(
        {"FormatFixed(v, 2) vs snprintf(\"%.2Lf\")", "FormatFixed(v, 2)", "snprintf(%.2Lf)", 1.0 / 3});
}

}  // namespace windrake::bench
