#include "win32/accessible_descriptions.h"

#include <oleacc.h>

#include <algorithm>
#include <string>

namespace windrake::win32 {

namespace {

// The ANSI code page, which the controls' "A" calls use for their texts too.
std::wstring Wide(std::string_view text) {
    const auto length = static_cast<int>(text.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0)),
                      L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

}  // namespace

AccessibleDescriptions::AccessibleDescriptions() {
    // S_FALSE: already started on this thread, and to be ended once more.
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    comStarted_ = SUCCEEDED(started);
    void* service = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, &service))) {
        service_ = static_cast<IAccPropServices*>(service);
    }
}

AccessibleDescriptions::~AccessibleDescriptions() {
    if (service_ != nullptr) service_->Release();
    if (comStarted_) CoUninitialize();
}

void AccessibleDescriptions::Set(HWND control, std::string_view text) {
    if (service_ == nullptr || control == nullptr) return;
    const std::wstring wide = Wide(text);
    if (FAILED(service_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                        PROPID_ACC_DESCRIPTION, wide.c_str()))) {
        return;
    }
    if (std::find(described_.begin(), described_.end(), control) == described_.end()) {
        described_.push_back(control);
    }
}

void AccessibleDescriptions::ClearAll() {
    MSAAPROPID property = PROPID_ACC_DESCRIPTION;
    for (HWND control : described_) {
        service_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &property, 1);
    }
    described_.clear();
}

}  // namespace windrake::win32
