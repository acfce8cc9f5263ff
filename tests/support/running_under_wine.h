#pragma once
// Test support: whether the Windows functions under test are Wine's. Where
// Wine is known to answer otherwise than Windows, a conformance test names
// the difference and skips only that check there.

#ifdef _WIN32
#include <windows.h>
#endif

namespace windrake::testing {

inline bool RunningUnderWine() {
#ifdef _WIN32
    // Wine's ntdll exports its version; Windows' does not.
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

}  // namespace windrake::testing
