#include "win32/live_region.h"

#include <oleacc.h>

#include <string>

namespace windrake::win32 {

namespace {

#ifndef EVENT_OBJECT_LIVEREGIONCHANGED
constexpr DWORD EVENT_OBJECT_LIVEREGIONCHANGED = 0x8019;
#endif

// UI Automation's LiveSetting property and its "polite" value: spoken once
// the screen reader has finished what it is saying.
constexpr GUID kLiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

}  // namespace

LiveRegion::~LiveRegion() {
    if (service_ != nullptr) service_->Release();
}

void LiveRegion::Create(HWND window) {
    if (control_ != nullptr) return;
    control_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, window,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    void* service = nullptr;
    if (control_ == nullptr ||
        FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                &service))) {
        return;
    }
    service_ = static_cast<IAccPropServices*>(service);
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    marked_ = SUCCEEDED(service_->SetHwndProp(control_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                              kLiveSettingProperty, polite));
}

void LiveRegion::Announce(std::string_view text) {
    if (control_ == nullptr) return;
    SetWindowTextA(control_, std::string(text).c_str());
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control_, OBJID_CLIENT, CHILDID_SELF);
}

void LiveRegion::Clear() {
    if (!marked_) return;
    MSAAPROPID property = kLiveSettingProperty;
    service_->ClearHwndProps(control_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &property, 1);
    marked_ = false;
}

}  // namespace windrake::win32
