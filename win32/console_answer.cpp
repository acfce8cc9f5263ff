#include "win32/console_answer.h"

#include <windows.h>

#include <string>

namespace windrake::win32 {

void PrintToParentConsole(std::string_view text) {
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
    std::string lines;
    for (const char c : text) {
        if (c == '\n') lines += '\r';
        lines += c;
    }
    DWORD written = 0;
    WriteFile(output, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
    if (attached) {
        CloseHandle(output);
        FreeConsole();
    }
}

}  // namespace windrake::win32
