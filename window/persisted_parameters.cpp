#include "window/persisted_parameters.h"

#include "settings/IniMgr.h"
#include "windrake/version.h"

namespace windrake::window {

std::int32_t ParamLanguage = 0;
std::int32_t ParamCapacity = 100;
double ParamDiameter = 0.4;
std::string ParamLayers;

namespace {

const char* const kRegistryBase = "Software\\Orvel";
const char* const kApplicationName = kProductName;
const char* const kParameterSection = "Parameters";

}  // namespace

void DeclarePersistedParameters() {
    IniMgr::UseNamedValues = true;
    IniMgr::SetRegistryBase(IniMgr::RegistryRootKey::CurrentUser, kRegistryBase);
    // After the base: without one the name would become an INI file name.
    IniMgr::SetApplicationName(kApplicationName);
    ParamLanguage = 0;
    ParamCapacity = 100;
    ParamDiameter = 0.4;
    IniMgr::RegisterSetting(kParameterSection, "Language", IniMgr::ikInt32, &ParamLanguage,
                            &ParamLanguage, 0);
    IniMgr::RegisterSetting(kParameterSection, "Capacity", IniMgr::ikInt32, &ParamCapacity,
                            &ParamCapacity, 0);
    IniMgr::RegisterSetting(kParameterSection, "Diameter", IniMgr::ikFloat64, &ParamDiameter,
                            &ParamDiameter, 0);
}

void DeclarePersistedLayers() {
    ParamLayers.clear();
    IniMgr::RegisterSetting(kParameterSection, "Layers", IniMgr::ikText, &ParamLayers, &ParamLayers,
                            0);
}

}  // namespace windrake::window
