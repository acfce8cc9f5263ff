// windrake: the spool line capacity window.

#include <cstdio>
#include <string_view>

#include "calc/extended.h"
#include "settings/IniMgr.h"
#include "qt/program.h"
#include "qt/settings_unit.h"
#include "qt/windrake_application.h"
#include "windrake/version.h"

int main(int argc, char** argv) {
    // Answered before the application object exists, so that it needs no
    // display and neither reads nor writes the settings.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--version") {
            std::printf("windrake %s\n", windrake::kVersion);
            return 0;
        }
    }
    // Before anything computes with a real.
    windrake::StartFloatingPointEnvironment();
    windrake::qt::WindrakeApplication app(argc, argv);
    return windrake::qt::RunWithLastChanceReport([] {
        windrake::qt::ConnectSettingsUnit();
        // The settings unit starts here, before the window that declares the
        // persisted values, and shuts down (writing them) after RunProgram has
        // destroyed the window. A process killed from outside writes nothing.
        const windrake::IniMgr::UnitLifetime settings;
        return windrake::qt::RunProgram();
    });
}
