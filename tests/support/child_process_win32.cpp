#include <windows.h>

#include <stdexcept>
#include <thread>

#include "tests/support/child_process.h"

namespace windrake::testing {

namespace {

// One argument as the C runtime's start-up code splits a command line:
// quoted when it is empty or holds a blank or a quote; inside quotes, a run of
// backslashes is doubled before a quote and at the end, and a quote escaped.
void AppendQuoted(std::string& line, const std::string& arg) {
    if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos) {
        line += arg;
        return;
    }
    line += '"';
    std::size_t backslashes = 0;
    for (const char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            line.append(backslashes * 2 + 1, '\\');
        } else {
            line.append(backslashes, '\\');
        }
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, '\\');
    line += '"';
}

class Handle {
public:
    Handle() = default;
    explicit Handle(HANDLE h) : handle_(h) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return handle_; }
    HANDLE* Out() { return &handle_; }
    void Close() {
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
        handle_ = nullptr;
    }

private:
    HANDLE handle_ = nullptr;
};

// The write end is inherited by the child; the read end stays ours.
struct Pipe {
    Handle read;
    Handle write;
    Pipe() {
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        if (!CreatePipe(read.Out(), write.Out(), &inherit, 0) ||
            !SetHandleInformation(read.Get(), HANDLE_FLAG_INHERIT, 0)) {
            throw std::runtime_error("CreatePipe failed");
        }
    }
};

void ReadToEnd(HANDLE from, std::string& into) {
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(from, buffer, sizeof buffer, &n, nullptr) && n > 0) into.append(buffer, n);
}

std::string AsText(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += bytes[i];
    }
    return text;
}

}  // namespace

ChildRun RunChild(const std::string& program, const std::vector<std::string>& args) {
    std::string line;
    AppendQuoted(line, program);
    for (const std::string& arg : args) {
        line += ' ';
        AppendQuoted(line, arg);
    }

    Pipe out;
    Pipe err;
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Handle nothing(CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                               OPEN_EXISTING, 0, nullptr));
    if (nothing.Get() == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open NUL");

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing.Get();
    startup.hStdOutput = out.write.Get();
    startup.hStdError = err.write.Get();
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        throw std::runtime_error("cannot start " + program + " (error " +
                                 std::to_string(GetLastError()) + ")");
    }
    Handle processHandle(process.hProcess);
    Handle threadHandle(process.hThread);
    // Only the child may hold the write ends now, so the reads end with it.
    out.write.Close();
    err.write.Close();
    nothing.Close();

    std::string outBytes;
    std::string errBytes;
    std::thread errReader([&] { ReadToEnd(err.read.Get(), errBytes); });
    ReadToEnd(out.read.Get(), outBytes);
    errReader.join();

    WaitForSingleObject(processHandle.Get(), INFINITE);
    DWORD code = 0;
    ChildRun run;
    if (GetExitCodeProcess(processHandle.Get(), &code)) run.exitCode = static_cast<int>(code);
    run.out = AsText(outBytes);
    run.err = AsText(errBytes);
    return run;
}

}  // namespace windrake::testing
