#include "goal_report.h"

#include <algorithm>
#include <cstdio>

namespace windrake::bench {

void GoalReporter::ReportRuns(const std::vector<Run>& runs) {
    std::vector<Run> shown;
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
            samples_[run.run_name.function_name].push_back(
                run.cpu_accumulated_time / static_cast<double>(run.iterations));
        }
        // With repetitions the console keeps to the aggregates.
        if (run.repetitions <= 1 || run.run_type == Run::RT_Aggregate) shown.push_back(run);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
}

double GoalReporter::Fastest(const std::string& name) const {
    const auto found = samples_.find(name);
    if (found == samples_.end() || found->second.empty()) return -1;
    return *std::min_element(found->second.begin(), found->second.end());
}

bool GoalReporter::PrintGoals(const std::vector<SpeedGoal>& goals) const {
    bool allMet = true;
    std::printf("\nSpeed goals (fastest repetition, CPU time per iteration):\n");
    for (const SpeedGoal& goal : goals) {
        const double subject = Fastest(goal.subject);
        const double baseline = Fastest(goal.baseline);
        if (subject <= 0 || baseline <= 0) {
            std::printf("  %-46s not run\n", goal.title.c_str());
            continue;
        }
        const bool met = subject <= goal.factor * baseline;
        allMet = allMet && (met || goal.stretch);
        const char* const verdict = met ? "PASS" : (goal.stretch ? "MISS (stretch)" : "MISS");
        if (goal.factor >= 1) {
            std::printf("  %-46s %7.1f ns vs %7.1f ns  ratio %.2fx (goal <= %.2fx)  %s\n",
                        goal.title.c_str(), subject * 1e9, baseline * 1e9, subject / baseline,
                        goal.factor, verdict);
        } else {
            std::printf("  %-46s %7.1f ns vs %7.1f ns  %.2fx faster (goal >= %.2fx)  %s\n",
                        goal.title.c_str(), subject * 1e9, baseline * 1e9, baseline / subject,
                        1 / goal.factor, verdict);
        }
    }
    return allMet;
}

}  // namespace windrake::bench
