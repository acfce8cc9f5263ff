// windrake: the spool line capacity window.

#include <cstddef>
#include <cstdio>
#include <span>

#include "calc/extended.h"
#include "settings/IniMgr.h"
#include "qt/program.h"
#include "qt/settings_unit.h"
#include "qt/windrake_application.h"
#include "window/command_line_answer.h"

int main(int argc, char** argv) {
    // Answered before the application object exists, so that it needs no
    // display and neither reads nor writes the settings.
    const std::span<char* const> command(argv, static_cast<std::size_t>(argc));
    if (const auto answer = windrake::window::CommandLineAnswer(command.subspan(command.empty() ? 0 : 1))) {
        std::fwrite(answer->data(), 1, answer->size(), stdout);
        return 0;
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
