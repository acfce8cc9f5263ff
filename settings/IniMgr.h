#pragma once
// IniMgr: the program's settings unit. The application declares each
// persisted variable once; the unit reads it from storage at once, keeps the
// declaration, and writes every kept variable back once when the program ends.
// Storage is an INI file, or the registry after SetRegistryBase.

#include <cstdint>
#include <memory>
#include <string>

#include "settings/win32_api.h"

namespace windrake::IniMgr {

// Kind codes (bits 0-5 of KindFlags).
enum Kind : std::uint16_t {
    ikCharBuffer = 0,  // char[Length + 1], zero-terminated
    ikShortText = 1,   // length byte + up to Length characters (Length <= 255)
    ikText = 2,        // std::string
    ikInt = 16,        // std::int32_t
    ikInt8 = 17,       // std::int8_t
    ikInt32 = 18,      // std::int32_t
    ikUInt16 = 19,     // std::uint16_t
    ikUInt8 = 20,      // std::uint8_t
    ikReal = 32,       // double
    ikFloat32 = 33,    // float
    ikFloat64 = 34,    // double
    ikBool32 = 48,     // std::int32_t, true stored as -1
    ikBool8 = 49,      // std::uint8_t, true stored as 1
};

// Flags (bits 12, 13 and 15 of KindFlags).
enum Flag : std::uint16_t {
    ifWriteNow = 0x1000,
    ifReadOnce = 0x2000,
    ifHex = 0x8000,
};

inline constexpr std::uint16_t kKindMask = 0x3F;

struct SettingDescriptor {
    std::string Section;
    std::string Key;
    std::uint16_t KindFlags = 0;
    void* Variable = nullptr;  // the caller's; never owned
    std::uint16_t Length = 0;
    std::unique_ptr<SettingDescriptor> Next;
};

// Public switch between the two registry layouts: false, one key per setting
// with its text in the unnamed value; true, one key per section with a named
// value per setting.
extern bool UseNamedValues;

void SetRegistryBase(HKEY root, const char* basePath);
void SetApplicationName(const char* name);
void RegisterSetting(const char* section, const char* key, std::uint16_t kindFlags,
                     void* variable, const void* defaultValue, std::uint16_t length);
void SaveAllSettings();

// The unit's lifetime: Start empties the kept list before any declaration;
// Shutdown runs SaveAllSettings after the windows are gone.
void Start();
void Shutdown();

// Routines the storages share, open to tests.
bool ReadSetting(SettingDescriptor& descriptor);
void WriteSetting(const SettingDescriptor& descriptor);
std::uint16_t SettingSize(const SettingDescriptor& descriptor);
std::string FormatHex(const void* bytes, int count);

}  // namespace windrake::IniMgr
