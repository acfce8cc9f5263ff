#include "settings/program_halt.h"

#include <cstdlib>
#include <utility>

#include "settings/IniMgr.h"

namespace windrake {

namespace {

std::function<void()>& OtherUnitsShutdown() {
    static std::function<void()> shutdown;
    return shutdown;
}

}  // namespace

void SetOtherUnitsShutdown(std::function<void()> shutdown) {
    OtherUnitsShutdown() = std::move(shutdown);
}

void HaltProgram() {
    // Whatever fails on the way out, the process still ends with status 0.
    if (std::function<void()> others = std::exchange(OtherUnitsShutdown(), {})) {
        try {
            others();
        } catch (...) {
        }
    }
    try {
        IniMgr::Shutdown();
    } catch (...) {
    }
    std::exit(0);
}

}  // namespace windrake
