// windrake.exe: the spool line capacity window on Windows.

#include <windows.h>

#include <cstdlib>
#include <span>

#include "calc/extended.h"
#include "settings/IniMgr.h"
#include "win32/console_answer.h"
#include "win32/error_reports.h"
#include "win32/program.h"
#include "window/command_line_answer.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    // Answered before anything else, so that neither a window nor the
    // settings are touched.
    const std::span<char* const> command(__argv, static_cast<std::size_t>(__argc));
    if (const auto answer = windrake::window::CommandLineAnswer(command.subspan(command.empty() ? 0 : 1))) {
        windrake::win32::PrintToParentConsole(*answer);
        return 0;
    }
    // Before anything computes with a real.
    windrake::StartFloatingPointEnvironment();
    try {
        // The settings unit starts before the window that declares the
        // persisted values and shuts down (writing them) after RunProgram has
        // destroyed the window. A process ended from outside writes nothing.
        const windrake::IniMgr::UnitLifetime settings;
        return windrake::win32::RunProgram(showCommand);
    } catch (...) {
        windrake::win32::ReportFatalError();
        return 1;
    }
}
