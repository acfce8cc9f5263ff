#pragma once
// How the program ends when the settings unit finds it cannot go on (a
// declaration before any application name): the shutdown of every unit that
// has started, the settings unit last, then exit status 0.

#include <functional>

namespace windrake {

// What the program must shut down besides the settings unit, such as its
// windows. It runs first and must return. Empty by default.
void SetOtherUnitsShutdown(std::function<void()> shutdown);

[[noreturn]] void HaltProgram();

}  // namespace windrake
