#pragma once
// One setting's way between its variable and the storage in use (the INI
// file, or the registry while a registry base is set): the steps that
// RegisterSetting and SaveAllSettings take for each setting, beneath the
// unit's public interface and open to its tests.

#include "settings/IniMgr.h"

namespace windrake::IniMgr {

// Reads the stored text into the variable; false when nothing is stored or
// the text does not parse as the kind (StoreText).
bool ReadSetting(SettingDescriptor& descriptor);
// Writes the variable's text, cut to the kind's buffer; nothing for a
// read-once setting.
void WriteSetting(const SettingDescriptor& descriptor);

}  // namespace windrake::IniMgr
