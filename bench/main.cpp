// Runs every benchmark (Google Benchmark flags apply, e.g.
// --benchmark_filter), then prints the speed goals measured in the same run.
// Repetitions of all benchmarks are interleaved at random unless the flag
// says otherwise, so that a burst of other work on the machine does not fall
// on one side of a comparison only. Exit status 0 whether goals are met or
// not, unless --goals-required is given: then 1 when a goal is missed.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "benchmarks.h"
#include "calc/extended.h"

int main(int argc, char** argv) {
    windrake::StartFloatingPointEnvironment();

    bool goalsRequired = false;
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args{argv[0], interleave};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--goals-required") == 0) {
            goalsRequired = true;
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;

    std::vector<windrake::bench::SpeedGoal> goals;
    windrake::bench::RegisterCapacityBenchmarks(goals);
    windrake::bench::RegisterNumberTextBenchmarks(goals);
#ifndef _WIN32
    windrake::bench::RegisterStoreBenchmarks(goals);
#endif
    RegisterSoftExtendedBenchmarks();

    windrake::bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool met = reporter.PrintGoals(goals);
    benchmark::Shutdown();
    return goalsRequired && !met ? 1 : 0;
}
