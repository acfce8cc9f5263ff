#pragma once
// What a screen reader is told on Windows without the focus moving: a static
// control of the window that has no size, so nothing shows, marked as a polite
// live region (UI Automation's LiveSetting, through the annotation service).
// Each announcement becomes its text and is raised as
// EVENT_OBJECT_LIVEREGIONCHANGED, which Narrator and NVDA speak. Where the
// annotation service is missing or refuses (Wine 8 answers E_NOTIMPL) the
// event is still raised. COM must be started on the thread.

#include <windows.h>

#include <string_view>

struct IAccPropServices;

namespace windrake::win32 {

class LiveRegion {
public:
    LiveRegion() = default;
    ~LiveRegion();
    LiveRegion(const LiveRegion&) = delete;
    LiveRegion& operator=(const LiveRegion&) = delete;

    // Makes the control in the window, once.
    void Create(HWND window);
    // text: in the ANSI code page. The same words twice are told twice.
    void Announce(std::string_view text);
    // Removes the mark while the control still exists (from its parent's
    // WM_DESTROY).
    void Clear();

private:
    HWND control_ = nullptr;
    IAccPropServices* service_ = nullptr;
    bool marked_ = false;
};

}  // namespace windrake::win32
