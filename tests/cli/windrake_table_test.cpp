// The command-line companion, run as its own process: its output, exit codes
// and the messages of rejected texts and arithmetic faults.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/start_up_table.h"
#include "tests/support/child_process.h"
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

// What still fits over layers: 100 m of 0.40 holding 50 m of 0.40 has room
// for 50 m of 0.40 more, however those 50 m were wound.
const std::string kHalfOf040 = Lines(
    {"0.05\t3200", "0.10\t800", "0.15\t355", "0.20\t200", "0.25\t128", "0.30\t88",
     "0.35\t65",   "0.40\t50",  "0.45\t39",  "0.50\t32",  "0.55\t26",  "0.60\t22",
     "0.65\t18",   "0.70\t16",  "0.75\t14",  "0.80\t12",  "0.85\t11",  "0.90\t9",
     "0.95\t8",    "1.00\t8",   "1.05\t7",   "1.10\t6",   "1.15\t6",   "1.20\t5",
     "1.25\t5",    "1.30\t4",   "1.35\t4",   "1.40\t4",   "1.45\t3",   "1.50\t3"});

std::string BadLayer(int index, const std::string& message) {
    return "Layer " + std::to_string(index) + ": " + message + ".\n";
}

INSTANTIATE_TEST_SUITE_P(
    Layers, Cli,
    ::testing::Values(
        CliCase{"HalfFull", {"100", "0.40", "--layer", "50:0.40"}, 0, kHalfOf040, ""},
        CliCase{"TwoLayers", {"--layer", "30:0.40", "100", "--layer", " 20: 0.40", "0.40"}, 0,
                kHalfOf040, ""},
        CliCase{"Backing", {"100", "0.40", "--layer", "200:0.20"}, 0, kHalfOf040, ""},
        CliCase{"HalfFullDetail",
                {"100", "0.40", "--detail", "7", "--layer", "50:0.40"},
                0,
                Lines({"0.35\t65", "0.36\t61", "0.37\t58", "0.38\t55", "0.39\t52", "0.40\t50",
                       "0.41\t47", "0.42\t45", "0.43\t43", "0.44\t41", "0.45\t39"}),
                ""},
        CliCase{"LayerOfNoLength", {"100", "0.40", "--layer", "0:0.25"}, 0, kStartUpTable, ""},
        // the narrowing to double settles a tie between 50 and the double
        // below it on 50; one step further down it is 49
        CliCase{"TieAtTheNarrowing",
                {"60", "0.50", "--detail", "9", "--layer",
                 "10.000000000000003552713678800500929355621337890625:0.50"},
                0,
                Lines({"0.45\t61", "0.46\t59", "0.47\t56", "0.48\t54", "0.49\t52", "0.50\t50",
                       "0.51\t48", "0.52\t46", "0.53\t44", "0.54\t42", "0.55\t41"}),
                ""},
        CliCase{"ExactlyFull", {"100", "0.35", "--layer", "100:0.35", "--detail", "0"}, 0,
                Lines({"0.01\t0", "0.02\t0", "0.03\t0", "0.04\t0", "0.05\t0", "0.06\t0",
                       "0.07\t0", "0.08\t0", "0.09\t0", "0.10\t0"}),
                ""},
        CliCase{"Overfull", {"100", "0.40", "--layer", "60:0.40", "--layer", "40.5:0.40"}, 5, "",
                "The layers need 101 m of the rated line, more than the spool holds.\n"},
        CliCase{"BadDiameter", {"100", "0.40", "--layer", "50:0,40"}, 4, "",
                BadLayer(1, "The layer diameter '0,40' is not a number of millimetres above 0")},
        CliCase{"ZeroDiameter", {"100", "0.40", "--layer", "50:0"}, 4, "",
                BadLayer(1, "The layer diameter '0' is not a number of millimetres above 0")},
        CliCase{"NegativeLength", {"100", "0.40", "--layer", "10:0.3", "--layer", "-5:0.40"}, 4, "",
                BadLayer(2, "The layer length '-5' is not a number of metres, 0 or more")},
        CliCase{"Letters", {"100", "0.40", "--layer", "ten:0.40"}, 4, "",
                BadLayer(1, "The layer length 'ten' is not a number of metres, 0 or more")},
        CliCase{"EmptyLength", {"100", "0.40", "--layer", ":0.40"}, 4, "",
                BadLayer(1, "The layer length '' is not a number of metres, 0 or more")},
        CliCase{"NoColon", {"100", "0.40", "--layer", "50"}, 4, "",
                BadLayer(1, "'50' is not LENGTH:DIAMETER")},
        CliCase{"EmptyArgument", {"100", "0.40", "--layer", ""}, 4, "",
                BadLayer(1, "'' is not LENGTH:DIAMETER")},
        // the first bad layer is the one reported, even before an over-full spool,
        // and of its two texts the length, entered first
        CliCase{"FirstBadLayerWins", {"100", "0.40", "--layer", "500:0.40", "--layer", "x:y"}, 4, "",
                BadLayer(2, "The layer length 'x' is not a number of metres, 0 or more")},
        // the inputs are read before the layers, and faults keep their status
        CliCase{"InputsBeforeLayers", {"100", "0,40", "--layer", "x:y"}, 2, "", kParseError},
        CliCase{"LayerOverflow", {"100", "0.40", "--layer", "1e400:0.40"}, 3, "",
                "Floating point overflow.\n"},
        CliCase{"FaultWithLayers", {"1e18", "0.40", "--layer", "1:0.40"}, 3, "",
                "Invalid floating point operation.\n"},
        CliCase{"RatedForNoDiameter", {"100", "0", "--layer", "1:0.40"}, 3, "",
                "Floating point division by zero.\n"}),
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
        {"100", "0.40", "--layer"},
        {"100", "--layer", "50:0.40"},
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

// The usage fits a terminal of 80 columns.
TEST(CliUsage, HelpOnStdout) {
    for (const auto& args : {std::vector<std::string>{"--help"},
                             std::vector<std::string>{"100", "0.40", "--help"}}) {
        const Finished run = RunTable(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out.rfind("Usage: windrake-table", 0), 0u) << run.out;
        EXPECT_EQ(run.err, "");
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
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
