#pragma once
// IniMgr: the program's settings unit. The application declares each
// persisted variable once; the unit reads it from storage at once, keeps the
// declaration, and writes every kept variable back once when the program ends.
// Storage is an INI file, or the registry after SetRegistryBase.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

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

// A kind and its flags combine into the 16-bit KindFlags word.
constexpr std::uint16_t operator|(std::uint16_t kindFlags, Flag flag) {
    return static_cast<std::uint16_t>(kindFlags | static_cast<std::uint16_t>(flag));
}
constexpr std::uint16_t operator|(Kind kind, Flag flag) {
    return static_cast<std::uint16_t>(kind) | flag;
}
constexpr std::uint16_t operator|(Flag a, Flag b) { return static_cast<std::uint16_t>(a) | b; }

inline constexpr std::uint16_t kKindMask = 0x3F;
// Bits that no kind or flag uses; a declaration with any of them is refused.
inline constexpr std::uint16_t kReservedBits = 0x4FC0;

// What a storage read leaves in the buffer when the setting is not stored.
// A stored text of exactly these five characters reads as not found too.
inline constexpr char kNotFoundMark[] = "=====";

// The registry's predefined root keys, by the codes the system gives them;
// the registry storage turns one into the system's key handle.
enum class RegistryRootKey : std::uint32_t {
    ClassesRoot = 0x80000000u,
    CurrentUser = 0x80000001u,
    LocalMachine = 0x80000002u,
    Users = 0x80000003u,
};

// The longest application name, ".ini" included.
inline constexpr std::size_t kMaxApplicationNameLength = 255;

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

void SetRegistryBase(RegistryRootKey root, const char* basePath);
// In INI storage the name is lower-cased and gets ".ini" unless it holds it.
// A result longer than kMaxApplicationNameLength raises ESettingError and the
// earlier name stays.
void SetApplicationName(const char* name);
// Raises ESettingError for an unknown kind code, reserved bits, a missing
// section, key or variable, a missing default where one may be copied, and a
// short text Length above 255; ERangeError ("Range check error") for a
// character buffer or short text Length of 65535. A refused declaration
// reads, writes and keeps nothing. Without an application name it shows the
// "INI MANAGER" message box and ends the program (HaltProgram).
void RegisterSetting(const char* section, const char* key, std::uint16_t kindFlags,
                     void* variable, const void* defaultValue, std::uint16_t length);
void SaveAllSettings();
// Writes now, in declaration order, each kept setting whose text is not the
// one it had when it was read (or its default taken) or when this last wrote
// it, and keeps them all, so that it can run again: for a program that may be
// ended at any moment without a shutdown, at each point where that may
// happen, and whose copies running at the same time share one storage (a web
// page in several tabs): what another copy stored meanwhile stays for every
// setting this one did not change. As in SaveAllSettings, a setting that
// cannot be written costs only itself; it is tried again at the next call.
void WriteChangedSettings();
// The kept setting of that variable counts as changed at the next
// WriteChangedSettings, even if its text is then the one it was read with:
// the user edited it in this copy (typed 200, then 100 again), so what
// another copy stored meanwhile must not stay. Nothing for a variable that
// is not kept.
void MarkEdited(const void* variable);

// The unit's lifetime: Start empties the kept list before any declaration;
// Shutdown runs SaveAllSettings after the windows are gone.
void Start();
void Shutdown();

// Start at construction, Shutdown at destruction: the program creates one in
// main before its windows, so that it goes after them.
class UnitLifetime {
public:
    UnitLifetime() { Start(); }
    ~UnitLifetime();
    UnitLifetime(const UnitLifetime&) = delete;
    UnitLifetime& operator=(const UnitLifetime&) = delete;
};

// The module state, read only: for the storages and for tests.
const char* ApplicationName();  // nullptr when none
const char* RegistryBase();     // nullptr when none
RegistryRootKey RegistryRoot();  // meaningful once a registry base is set
const SettingDescriptor* KeptSettings();  // head; declaration order
bool SettingsSaved();

}  // namespace windrake::IniMgr
