#pragma once
// Each group registers its benchmarks and the speed goals that compare them.

#include <vector>

#include "goal_report.h"

namespace windrake::bench {

// Repetitions per benchmark; goals use the fastest of them.
inline constexpr int kRepetitions = 9;

void RegisterCapacityBenchmarks(std::vector<SpeedGoal>& goals);
void RegisterNumberTextBenchmarks(std::vector<SpeedGoal>& goals);
// Off Windows only, where the registry store is this project's own.
void RegisterStoreBenchmarks(std::vector<SpeedGoal>& goals);

}  // namespace windrake::bench
