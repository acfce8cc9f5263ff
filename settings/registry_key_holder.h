#pragma once
// An open registry key that is closed on every path out of its scope, an
// error thrown half-way included. Header only; the settings unit's registry
// storage and the tests that look into the registry share it.

#include "platform/win32_api.h"

namespace windrake {

class RegistryKeyHolder {
public:
    RegistryKeyHolder() = default;
    ~RegistryKeyHolder() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    RegistryKeyHolder(const RegistryKeyHolder&) = delete;
    RegistryKeyHolder& operator=(const RegistryKeyHolder&) = delete;

    // Where an opening call leaves the key.
    PHKEY Out() { return &key_; }
    HKEY Get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

}  // namespace windrake
