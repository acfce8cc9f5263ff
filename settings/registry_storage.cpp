// Registry storage is not connected yet: a read finds nothing, so the
// default applies, and a write stores nothing.
#include "settings/registry_storage.h"

#include <cstring>

namespace windrake::IniMgr {

void ReadRegistryValue(const SettingDescriptor&, char* buffer, DWORD capacity) {
    if (capacity >= sizeof kNotFoundMark) std::memcpy(buffer, kNotFoundMark, sizeof kNotFoundMark);
}

void WriteRegistryValue(const SettingDescriptor&, const char*) {}

}  // namespace windrake::IniMgr
