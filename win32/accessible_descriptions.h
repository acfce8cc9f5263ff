#pragma once
// Descriptions of a window's controls for screen readers, through the
// system's annotation service (IAccPropServices with PROPID_ACC_DESCRIPTION):
// what a screen reader says after a control's name. The name needs no
// annotation, as Windows takes it from the label created just before the
// control. Nothing on the screen changes. Where the service is missing or
// refuses (Wine 8 answers E_NOTIMPL), the controls have no description and
// work as before.

#include <windows.h>

#include <string_view>
#include <vector>

struct IAccPropServices;

namespace windrake::win32 {

class AccessibleDescriptions {
public:
    // Starts COM on this thread for as long as it lives.
    AccessibleDescriptions();
    ~AccessibleDescriptions();
    AccessibleDescriptions(const AccessibleDescriptions&) = delete;
    AccessibleDescriptions& operator=(const AccessibleDescriptions&) = delete;

    // text: in the ANSI code page, as the controls' own texts are.
    void Set(HWND control, std::string_view text);
    // Removes every description set, while the controls still exist (from
    // their parent's WM_DESTROY).
    void ClearAll();

private:
    bool comStarted_ = false;
    IAccPropServices* service_ = nullptr;
    std::vector<HWND> described_;
};

}  // namespace windrake::win32
