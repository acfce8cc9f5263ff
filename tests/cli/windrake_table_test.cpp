// The command-line companion, run as its own process: its output, exit codes
// and the messages of rejected texts and arithmetic faults.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/child_process.h"
#include "tests/start_up_table.h"
#include "windrake/version.h"

namespace {

using Finished = windrake::testing::ChildRun;

// Starts the program with exactly these arguments (no shell in between, so
// blanks inside an argument stay) and collects both streams to the end.
Finished RunTable(const std::vector<std::string>& args) {
#ifdef WINDRAKE_TABLE_LAUNCHER
    const std::vector<std::string> launcher = {WINDRAKE_TABLE_LAUNCHER};
    std::vector<std::string> launched(launcher.begin() + 1, launcher.end());
    launched.push_back(WINDRAKE_TABLE_PATH);
    launched.insert(launched.end(), args.begin(), args.end());
    return windrake::testing::RunChild(launcher.front(), launched);
#else
    return windrake::testing::RunChild(WINDRAKE_TABLE_PATH, args);
#endif
}

std::string Lines(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

const std::string kStartUpTable = Lines(windrake::testing::StartUpLines());

std::string Negated(const std::string& table) {
    std::string out;
    for (std::size_t i = 0; i < table.size(); ++i) {
        out += table[i];
        if (table[i] == '\t') out += '-';
    }
    return out;
}

struct CliCase {
    std::string name;
    std::vector<std::string> args;
    int exitCode;
    std::string out;  // exact; for usage errors empty
    std::string err;  // exact unless usage
};

const std::string kParseError = "Error in the diameter or capacity value!\n";

class Cli : public ::testing::TestWithParam<CliCase> {};

TEST_P(Cli, OutputAndExitCode) {
    const CliCase& c = GetParam();
    const Finished run = RunTable(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Cli,
    ::testing::Values(
        CliCase{"StartUp", {"100", "0.40"}, 0, kStartUpTable, ""},
        CliCase{"Detail7",
                {"100", "0.40", "--detail", "7"},
                0,
                Lines({"0.35\t130", "0.36\t123", "0.37\t116", "0.38\t110", "0.39\t105",
                       "0.40\t100", "0.41\t95", "0.42\t90", "0.43\t86", "0.44\t82",
                       "0.45\t79"}),
                ""},
        CliCase{"DetailFirst",
                {"--detail", "0", "100", "0.40"},
                0,
                Lines({"0.01\t160000", "0.02\t40000", "0.03\t17777", "0.04\t10000",
                       "0.05\t6400", "0.06\t4444", "0.07\t3265", "0.08\t2500", "0.09\t1975",
                       "0.10\t1600"}),
                ""},
        CliCase{"LeadingSpaceKept", {" 100", " 0.40"}, 0, kStartUpTable, ""},
        CliCase{"NegativeCapacity", {"-100", "0.40"}, 0, Negated(kStartUpTable), ""}),
    [](const auto& test) { return test.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Errors, Cli,
    ::testing::Values(
        CliCase{"Comma", {"100", "0,40"}, 2, "", kParseError},
        CliCase{"TrailingSpace", {"1 ", "0.40"}, 2, "", kParseError},
        CliCase{"EmptyCapacity", {"", "0.40"}, 2, "", kParseError},
        CliCase{"InvalidOp", {"1e18", "0.40"}, 3, "", "Invalid floating point operation.\n"},
        CliCase{"InvalidOpInDetail",
                {"1e18", "0.40", "--detail", "0"},
                3,
                "",
                "Invalid floating point operation.\n"},
        CliCase{"Overflow", {"100", "1e400"}, 3, "", "Floating point overflow.\n"},
        CliCase{"OverflowBeforeBadCapacity", {"x", "1e400"}, 3, "", "Floating point overflow.\n"},
        CliCase{"BadDiameterHidesCapacity", {"1e400", "0,40"}, 2, "", kParseError}),
    [](const auto& test) { return test.param.name; });

// Wrong usage prints the usage text on stderr and nothing on stdout.
TEST(CliUsage, WrongUsageExits64) {
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"100"},
        {"100", "0.40", "7"},
        {"100", "0.40", "--detail", "30"},
        {"100", "0.40", "--detail", "x"},
        {"100", "0.40", "--detail", "-1"},
        {"100", "0.40", "--detail"},
        {"100", "0.40", "--detail", "1", "--detail", "2"},
    };
    for (const auto& args : wrong) {
        const Finished run = RunTable(args);
        std::string joined;
        for (const auto& a : args) joined += "[" + a + "]";
        EXPECT_EQ(run.exitCode, 64) << joined;
        EXPECT_EQ(run.out, "") << joined;
        EXPECT_NE(run.err.find("Usage: windrake-table"), std::string::npos) << joined;
    }
}

TEST(CliUsage, HelpOnStdout) {
    for (const auto& args : {std::vector<std::string>{"--help"},
                             std::vector<std::string>{"100", "0.40", "--help"}}) {
        const Finished run = RunTable(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out.rfind("Usage: windrake-table", 0), 0u) << run.out;
        EXPECT_EQ(run.err, "");
    }
}

// Wherever it stands, --version answers alone, like --help.
TEST(CliUsage, VersionOnStdout) {
    const std::string version = std::string("windrake-table ") + windrake::kVersion + "\n";
    for (const auto& args : {std::vector<std::string>{"--version"},
                             std::vector<std::string>{"100", "0.40", "--version"},
                             std::vector<std::string>{"x", "--version"}}) {
        const Finished run = RunTable(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, version);
        EXPECT_EQ(run.err, "");
    }
}

}  // namespace
