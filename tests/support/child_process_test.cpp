// The process runner that the command-line tests stand on: every argument
// arrives as it was given (on Windows through the command-line quoting), both
// streams are read to the end without blocking each other, and the exit code
// comes back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace windrake::testing {
namespace {

struct ArgumentCase {
    const char* what;
    std::vector<std::string> args;
};

const ArgumentCase kArgumentCases[] = {
    {"plain words", {"100", "0.40", "--detail", "7"}},
    {"empty arguments", {"", "x", ""}},
    {"blanks at either end", {" 100", "1 ", " "}},
    {"inner blanks and a tab", {"a b", "tab\there"}},
    {"quotes", {"say \"hi\"", "\"", "\"\""}},
    {"backslashes", {"back\\slash", "end\\", "end\\\\", "\\\"quoted\\\"", "\\\\\""}},
    {"a leading minus", {"-100", "-"}},
};

TEST(ChildProcess, ArgumentsArriveUnchanged) {
    for (const ArgumentCase& c : kArgumentCases) {
        std::vector<std::string> args = {"0", "0"};
        std::string expected;
        for (const std::string& arg : c.args) {
            args.push_back(arg);
            expected += "[" + arg + "]\n";
        }
        const ChildRun run = RunChild(ECHO_CHILD_PATH, args);
        EXPECT_EQ(run.out, expected) << c.what;
        EXPECT_EQ(run.err, "to stderr\n") << c.what;
        EXPECT_EQ(run.exitCode, 0) << c.what;
    }
}

TEST(ChildProcess, ExitCodeComesBack) {
    for (const int code : {0, 2, 3, 64}) {
        EXPECT_EQ(RunChild(ECHO_CHILD_PATH, {std::to_string(code), "0"}).exitCode, code);
    }
}

// Far more than a pipe holds, on both streams at once.
TEST(ChildProcess, LargeOutputOnBothStreams) {
    const std::size_t bulk = 1 << 20;
    const ChildRun run = RunChild(ECHO_CHILD_PATH, {"5", std::to_string(bulk), "end"});
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(run.out, std::string(bulk, '.') + "[end]\n");
    EXPECT_EQ(run.err, std::string(bulk, '.') + "to stderr\n");
}

TEST(ChildProcess, MissingProgramIsAnError) {
    const std::string missing = std::string(ECHO_CHILD_PATH) + ".missing";
    bool reported = false;
    try {
        const ChildRun run = RunChild(missing, {});
        // POSIX starts the child before the program is looked up; it then
        // ends with 127 as a shell's child would.
        reported = run.exitCode == 127;
    } catch (const std::runtime_error&) {
        reported = true;
    }
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace windrake::testing
