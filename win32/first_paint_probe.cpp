#include "win32/first_paint_probe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace windrake::win32 {

namespace {

constexpr UINT kFirstPaintDone = WM_APP + 0x3F0;

bool Asked() {
    const char* asked = std::getenv("WINDRAKE_REPORT_FIRST_PAINT");
    return asked != nullptr && std::strcmp(asked, "1") == 0;
}

// The clock the benchmark script reads before it starts the process.
long long WallClockMicroseconds() {
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    const unsigned long long ticks =
        (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    constexpr unsigned long long kUnixEpochTicks = 116444736000000000ULL;
    return static_cast<long long>((ticks - kUnixEpochTicks) / 10);
}

}  // namespace

FirstPaintProbe::FirstPaintProbe() : armed_(Asked()) {}

bool FirstPaintProbe::Observe(HWND window, UINT message) {
    if (message == WM_PAINT && armed_) {
        armed_ = false;
        PostMessageA(window, kFirstPaintDone, 0, 0);
        return false;
    }
    if (message != kFirstPaintDone) return false;
    // The controls paint after their parent: all of it is drawn once nothing
    // is left to update.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    std::printf("first-paint-us %lld\n", WallClockMicroseconds());
    std::fflush(stdout);
    PostQuitMessage(0);
    return true;
}

}  // namespace windrake::win32
