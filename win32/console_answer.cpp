#include "win32/console_answer.h"

#include <windows.h>

#include <cassert>
#include <string_view>

#include "windrake/version.h"

namespace windrake::win32 {

std::optional<std::string> ConsoleAnswer(int argc, char* const* argv) {
    assert(argc >= 0 && (argc == 0 || argv != nullptr));
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") {
            std::string line = "windrake ";
            line += kVersion;
            line += "\r\n";
            return line;
        }
        if (argument == "--help") {
            return "usage: windrake [--help | --version]\r\n"
                   "Without options, opens the Windrake window.\r\n"
                   "  --help     prints this text\r\n"
                   "  --version  prints the version\r\n";
        }
    }
    return std::nullopt;
}

void PrintToParentConsole(const std::string& text) {
    // A program built for the window has a standard output only when the
    // one who started it redirected it; otherwise it borrows the starting
    // console, which shows the text after the prompt the shell has already
    // printed (a window program is not waited for).
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    bool attached = false;
    if (output == nullptr || output == INVALID_HANDLE_VALUE) {
        if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
        attached = true;
        output = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                             nullptr);
        if (output == INVALID_HANDLE_VALUE) {
            FreeConsole();
            return;
        }
    }
    DWORD written = 0;
    WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    if (attached) {
        CloseHandle(output);
        FreeConsole();
    }
}

}  // namespace windrake::win32
