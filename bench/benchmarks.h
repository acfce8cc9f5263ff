#pragma once
// Each group registers its benchmarks and the speed goals that compare them.

#include <vector>

#include "goal_report.h"

namespace windrake::bench {

// Repetitions per benchmark; goals use the fastest of them.
inline constexpr int kRepetitions = 9;

// The texts the parse benchmarks read, with either arithmetic.
inline constexpr const char* kParseTexts[] = {"0.40", "100", " 4.00000000000000E-0001",
                                              "12.125"};

void RegisterCapacityBenchmarks(std::vector<SpeedGoal>& goals);
void RegisterNumberTextBenchmarks(std::vector<SpeedGoal>& goals);
// Off Windows only, where the registry store is this project's own.
void RegisterStoreBenchmarks(std::vector<SpeedGoal>& goals);

}  // namespace windrake::bench

// The same rows with the software extended type (soft_extended_bench.cpp):
// "MainTable/soft", "ParseReal/soft/<text>" and "FormatReal/soft". Outside
// the namespace, which is renamed where it is defined.
void RegisterSoftExtendedBenchmarks();
