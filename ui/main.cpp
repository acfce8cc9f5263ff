// windrake: the spool line capacity window.

#include "calc/extended.h"
#include "settings/IniMgr.h"
#include "ui/program.h"
#include "ui/settings_unit.h"
#include "ui/windrake_application.h"

int main(int argc, char** argv) {
    // Before anything computes with a real.
    windrake::StartFloatingPointEnvironment();
    windrake::ui::WindrakeApplication app(argc, argv);
    return windrake::ui::RunWithLastChanceReport([] {
        windrake::ui::ConnectSettingsUnit();
        // The settings unit starts here, before the window that declares the
        // persisted values, and shuts down (writing them) after RunProgram has
        // destroyed the window. A process killed from outside writes nothing.
        const windrake::IniMgr::UnitLifetime settings;
        return windrake::ui::RunProgram();
    });
}
