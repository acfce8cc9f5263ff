#pragma once
// Collects the time per iteration of every benchmark while the console shows
// the usual table, then compares pairs of benchmarks against speed goals.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace windrake::bench {

// One goal: `subject` must take at most `factor` times the time of
// `baseline` (factor 1.5: "within 1.5×"; factor 1/3: "3× faster").
struct SpeedGoal {
    std::string title;
    std::string subject;
    std::string baseline;
    double factor;
    bool stretch = false;  // reported, but a miss does not fail the run
};

class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints one line per goal with the measured ratio, PASS or MISS, and
    // returns whether every goal was met. A goal whose benchmarks did not run
    // (filtered out) is reported as such and does not count.
    bool PrintGoals(const std::vector<SpeedGoal>& goals) const;

private:
    // Seconds of CPU time per iteration, one entry per repetition.
    std::map<std::string, std::vector<double>> samples_;
    // The fastest repetition: the one least disturbed by other work on the
    // machine, for subject and baseline alike.
    double Fastest(const std::string& name) const;
};

}  // namespace windrake::bench
