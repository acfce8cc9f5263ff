// windrake.exe: the spool line capacity window on Windows.

#include <windows.h>

#include "calc/extended.h"
#include "settings/IniMgr.h"
#include "win32/error_reports.h"
#include "win32/program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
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
