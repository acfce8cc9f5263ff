#pragma once
// One setting's way between its variable and the storage in use (the INI
// file, or the registry while a registry base is set): the steps that
// RegisterSetting and SaveAllSettings take for each setting, beneath the
// unit's public interface and open to its tests.

#include <optional>
#include <string>

#include "settings/IniMgr.h"

namespace windrake::IniMgr {

// Reads the stored text into the variable; false when nothing is stored or
// the text does not parse as the kind (StoreText).
bool ReadSetting(SettingDescriptor& descriptor);
// The variable's text as WriteSetting writes it, cut to the kind's buffer;
// nothing for a kind without a text form.
std::optional<std::string> TextToWrite(const SettingDescriptor& descriptor);
// Writes that text; nothing for a read-once setting. True when the storage
// took it.
bool WriteSetting(const SettingDescriptor& descriptor);

}  // namespace windrake::IniMgr
