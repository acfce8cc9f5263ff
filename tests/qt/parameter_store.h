#pragma once
// The persisted parameters' key in the test program's own settings store
// (HKEY_CURRENT_USER\Software\Orvel\Windrake\Parameters), read and written
// through the registry calls, as another program would see it.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/win32_api.h"

namespace windrake::qt::testing {

struct StoredValue {
    DWORD type;            // REG_DWORD or REG_SZ
    std::uint32_t dword;   // for REG_DWORD
    std::string text;      // for REG_SZ
};

std::optional<StoredValue> ReadParameter(const char* name);
void StoreDword(const char* name, std::uint32_t value);
void StoreText(const char* name, const char* text);

// Removes the whole store: the next start is a first run.
void ForgetStore();
// The store's file as text; empty when there is none.
std::string StoreFileText();

}  // namespace windrake::qt::testing
