#include "settings/IniMgr.h"

#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/win32_api.h"
#include "settings/program_halt.h"
#include "settings/registry_storage.h"
#include "settings/setting_errors.h"
#include "settings/setting_text.h"
#include "settings/setting_transfer.h"

namespace windrake::IniMgr {

bool UseNamedValues = false;

namespace {

// The kept settings' texts, in the kept list's order; none for a setting
// marked as edited, whose next WriteChangedSettings writes it whatever its
// text.
using KeptTexts = std::vector<std::optional<std::string>>;

// One descriptor at a time: the owning links alone would free a long list by
// recursion, one stack frame per descriptor.
void ReleaseList(std::unique_ptr<SettingDescriptor>& head) {
    while (head) head = std::move(head->Next);
}

struct ModuleState {
    std::optional<std::string> applicationName;
    std::optional<std::string> registryBase;
    RegistryRootKey registryRoot = RegistryRootKey::CurrentUser;
    std::unique_ptr<SettingDescriptor> keptHead;
    SettingDescriptor* keptTail = nullptr;
    // Each kept setting's text when it was read or last written by
    // WriteChangedSettings; made with the first kept setting.
    std::unique_ptr<KeptTexts> keptTexts;
    bool settingsSaved = false;

    constexpr ModuleState() = default;
    ModuleState(const ModuleState&) = delete;
    ModuleState& operator=(const ModuleState&) = delete;
    // Settings still kept when the process ends were never saved; their
    // memory goes back all the same.
    ~ModuleState() { ReleaseList(keptHead); }
};

// Constant-initialised: nothing runs before main.
constinit ModuleState state;

constexpr char kNoApplicationNameText[] =
    "INI MANAGER ERROR: Use SetApplicationName(<name>) to set application name!";
constexpr char kNoApplicationNameCaption[] = "INI MANAGER";

bool HasFlag(std::uint16_t kindFlags, Flag flag) { return (kindFlags & flag) != 0; }

void CheckDeclaration(const char* section, const char* key, std::uint16_t kindFlags,
                      const void* variable, const void* defaultValue, std::uint16_t length) {
    if (section == nullptr || key == nullptr) {
        throw ESettingError("RegisterSetting needs a section and a key name");
    }
    const std::string where = std::string("Setting [") + section + "] " + key + ": ";
    if ((kindFlags & kReservedBits) != 0) {
        throw ESettingError(where + "reserved bits set in $" + FormatHex(&kindFlags, 2));
    }
    const auto kind = static_cast<std::uint16_t>(kindFlags & kKindMask);
    if (!IsKnownKind(kind)) {
        throw ESettingError(where + "unknown kind code " + std::to_string(kind));
    }
    if ((kind == ikCharBuffer || kind == ikShortText) && length == 0xFFFF) throw ERangeError();
    if (kind == ikShortText && length > 255) {
        throw ESettingError(where + "a short text holds at most 255 characters, not " +
                            std::to_string(length));
    }
    if (variable == nullptr) throw ESettingError(where + "no variable");
    if (defaultValue == nullptr && !HasFlag(kindFlags, ifWriteNow)) {
        throw ESettingError(where + "no default value");
    }
}

// Variable and default may be the same object.
void CopyDefault(const SettingDescriptor& descriptor, const void* defaultValue) {
    if ((descriptor.KindFlags & kKindMask) == ikText) {
        *static_cast<std::string*>(descriptor.Variable) =
            *static_cast<const std::string*>(defaultValue);
        return;
    }
    const std::uint16_t size = SettingSize(descriptor);
    if (size != 0) std::memmove(descriptor.Variable, defaultValue, size);
}

void Keep(std::unique_ptr<SettingDescriptor> descriptor) {
    SettingDescriptor* tail = descriptor.get();
    if (!state.keptTexts) state.keptTexts = std::make_unique<KeptTexts>();
    state.keptTexts->push_back(TextToWrite(*tail).value_or(""));
    if (state.keptTail == nullptr) {
        state.keptHead = std::move(descriptor);
    } else {
        state.keptTail->Next = std::move(descriptor);
    }
    state.keptTail = tail;
}

// The storage read: the stored text, or nothing when the setting is not
// stored. The INI storage answers with the not-found mark instead.
std::optional<std::string> StorageRead(const SettingDescriptor& descriptor, DWORD capacity) {
    if (state.registryBase) return ReadRegistryValue(descriptor, capacity);
    if (!state.applicationName) return std::nullopt;
    std::string buffer(capacity, '\0');
    GetPrivateProfileStringA(descriptor.Section.c_str(), descriptor.Key.c_str(), kNotFoundMark,
                             buffer.data(), capacity, state.applicationName->c_str());
    buffer[capacity - 1] = '\0';
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

bool StorageWrite(const SettingDescriptor& descriptor, const char* text) {
    if (state.registryBase) return WriteRegistryValue(descriptor, text);
    if (!state.applicationName) return false;
    return WritePrivateProfileStringA(descriptor.Section.c_str(), descriptor.Key.c_str(), text,
                                      state.applicationName->c_str()) != 0;
}

bool WriteKeptSetting(const SettingDescriptor& descriptor) {
    try {
        return WriteSetting(descriptor);
    } catch (const Exception&) {
        // One setting that cannot be stored must not cost the others.
        return false;
    }
}

void ReleaseKept() {
    ReleaseList(state.keptHead);
    state.keptTail = nullptr;
    state.keptTexts.reset();
}

}  // namespace

void Start() {
    ReleaseKept();
    state.applicationName.reset();
    state.registryBase.reset();
    state.registryRoot = RegistryRootKey::CurrentUser;
    state.settingsSaved = false;
    UseNamedValues = false;
}

void Shutdown() { SaveAllSettings(); }

UnitLifetime::~UnitLifetime() {
    try {
        Shutdown();
    } catch (...) {
        // Nothing is left to report to at the end of the program.
    }
}

const char* ApplicationName() {
    return state.applicationName ? state.applicationName->c_str() : nullptr;
}

const char* RegistryBase() { return state.registryBase ? state.registryBase->c_str() : nullptr; }

RegistryRootKey RegistryRoot() { return state.registryRoot; }

const SettingDescriptor* KeptSettings() { return state.keptHead.get(); }

bool SettingsSaved() { return state.settingsSaved; }

void SetRegistryBase(RegistryRootKey root, const char* basePath) {
    state.registryRoot = root;
    state.registryBase = basePath != nullptr ? basePath : "";
}

void SetApplicationName(const char* name) {
    std::string working = name != nullptr ? name : "";
    if (!state.registryBase) {
        CharLowerA(working.data());
        if (working.find(".ini") == std::string::npos) working += ".ini";
    }
    if (working.size() > kMaxApplicationNameLength) {
        throw ESettingError("Application name longer than " +
                            std::to_string(kMaxApplicationNameLength) + " characters");
    }
    state.applicationName = std::move(working);
}

void RegisterSetting(const char* section, const char* key, std::uint16_t kindFlags,
                     void* variable, const void* defaultValue, std::uint16_t length) {
    if (!state.applicationName) {
        MessageBoxA(nullptr, kNoApplicationNameText, kNoApplicationNameCaption, MB_OK);
        HaltProgram();
    }
    CheckDeclaration(section, key, kindFlags, variable, defaultValue, length);

    auto descriptor = std::make_unique<SettingDescriptor>();
    descriptor->Section = section;
    descriptor->Key = key;
    descriptor->KindFlags = kindFlags;
    descriptor->Variable = variable;
    descriptor->Length = length;

    if (HasFlag(kindFlags, ifWriteNow)) {
        WriteSetting(*descriptor);
    } else if (!ReadSetting(*descriptor)) {
        CopyDefault(*descriptor, defaultValue);
    }
    if (HasFlag(kindFlags, ifReadOnce) || HasFlag(kindFlags, ifWriteNow)) return;
    Keep(std::move(descriptor));
}

bool ReadSetting(SettingDescriptor& descriptor) {
    const std::optional<std::string> text = StorageRead(descriptor, ReadCapacity(descriptor));
    if (!text || *text == kNotFoundMark) return false;
    return StoreText(descriptor, *text);
}

std::optional<std::string> TextToWrite(const SettingDescriptor& descriptor) {
    const DWORD capacity = WriteCapacity(descriptor);
    std::optional<std::string> text = VariableText(descriptor);
    if (text && text->size() > capacity - 1) text->resize(capacity - 1);
    return text;
}

bool WriteSetting(const SettingDescriptor& descriptor) {
    if (HasFlag(descriptor.KindFlags, ifReadOnce)) return false;
    const std::optional<std::string> text = TextToWrite(descriptor);
    return text && StorageWrite(descriptor, text->c_str());
}

void SaveAllSettings() {
    if (state.settingsSaved) return;
    while (state.keptHead) {
        const std::unique_ptr<SettingDescriptor> descriptor = std::move(state.keptHead);
        state.keptHead = std::move(descriptor->Next);
        if (!state.keptHead) state.keptTail = nullptr;
        WriteKeptSetting(*descriptor);
    }
    state.keptTexts.reset();
    state.registryBase.reset();
    state.applicationName.reset();
    state.settingsSaved = true;
}

void WriteChangedSettings() {
    std::optional<std::string>* kept = state.keptTexts ? state.keptTexts->data() : nullptr;
    for (const SettingDescriptor* descriptor = state.keptHead.get(); descriptor != nullptr;
         descriptor = descriptor->Next.get(), ++kept) {
        std::optional<std::string> text = TextToWrite(*descriptor);
        if (!text || *text == *kept) continue;
        if (WriteKeptSetting(*descriptor)) *kept = std::move(*text);
    }
}

void MarkEdited(const void* variable) {
    std::optional<std::string>* kept = state.keptTexts ? state.keptTexts->data() : nullptr;
    for (const SettingDescriptor* descriptor = state.keptHead.get(); descriptor != nullptr;
         descriptor = descriptor->Next.get(), ++kept) {
        if (descriptor->Variable == variable) kept->reset();
    }
}

}  // namespace windrake::IniMgr
