#pragma once
// Test support: runs a built program as a child process with exactly the
// given arguments (no shell in between, so blanks and empty arguments stay as
// they are) and collects both output streams to the end.

#include <string>
#include <vector>

namespace windrake::testing {

struct ChildRun {
    int exitCode = -1;  // -1 when a signal ended it (POSIX)
    std::string out;
    std::string err;
};

// The child's standard input is empty. On Windows both streams are read as
// text, as a Windows program reads another's output: CR LF becomes LF.
// Throws std::runtime_error when the child cannot be started.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& args);

}  // namespace windrake::testing
