#include "settings/setting_text.h"

#include <algorithm>
#include <cstring>

#include "calc/narrowed_real.h"
#include "calc/number_text.h"
#include "settings/setting_errors.h"
#include "settings/setting_kinds.h"

namespace windrake::IniMgr {

namespace {

// Room for the not-found mark and its terminator.
constexpr DWORD kSmallestReadCapacity = 6;

const KindTraits& Traits(const SettingDescriptor& descriptor) {
    return TraitsOf(descriptor.KindFlags);
}

bool HasFlag(const SettingDescriptor& descriptor, Flag flag) {
    return (descriptor.KindFlags & flag) != 0;
}

template <typename T>
T Load(const void* variable) {
    T value;
    std::memcpy(&value, variable, sizeof value);
    return value;
}

template <typename T>
void Save(void* variable, T value) {
    std::memcpy(variable, &value, sizeof value);
}

std::int32_t IntegerValue(const SettingDescriptor& descriptor) {
    const KindTraits& traits = Traits(descriptor);
    switch (traits.size) {
        case 1:
            if (traits.isSigned) return Load<std::int8_t>(descriptor.Variable);
            return Load<std::uint8_t>(descriptor.Variable);
        case 2: return Load<std::uint16_t>(descriptor.Variable);
        default: return Load<std::int32_t>(descriptor.Variable);
    }
}

template <typename Real>
bool StoreNarrowed(const SettingDescriptor& descriptor, const NarrowedReal<Real>& parsed) {
    if (parsed.value) Save(descriptor.Variable, *parsed.value);
    return parsed.accepted;
}

// The parsed 32 bits go in as their low bytes, with no range check.
bool StoreInteger(const SettingDescriptor& descriptor, std::string_view text) {
    std::string withMark;
    if (HasFlag(descriptor, ifHex)) {
        withMark = "$";
        withMark += text;
        text = withMark;
    }
    const IntegerParse parsed = ParseInteger(text);
    const auto bits = static_cast<std::uint32_t>(parsed.value);
    switch (Traits(descriptor).size) {
        case 1: Save(descriptor.Variable, static_cast<std::uint8_t>(bits & 0xFFu)); break;
        case 2: Save(descriptor.Variable, static_cast<std::uint16_t>(bits & 0xFFFFu)); break;
        default: Save(descriptor.Variable, bits); break;
    }
    return parsed.errorPos == 0;
}

// A value the variable cannot hold counts as a text that does not parse; the
// variable is then left as it was, and the setting is written back over.
bool StoreReal(const SettingDescriptor& descriptor, std::string_view text) {
    if (Traits(descriptor).size == sizeof(float)) {
        return StoreNarrowed(descriptor, ParseNarrowed<float>(text, BeyondRange::Rejected));
    }
    return StoreNarrowed(descriptor, ParseNarrowed<double>(text, BeyondRange::Rejected));
}

bool IsTrueWord(std::string_view text) {
    std::string lowered(text);
    CharLowerA(lowered.data());
    return lowered == "1" || lowered == "true" || lowered == "on" || lowered == "yes";
}

}  // namespace

bool IsKnownKind(std::uint16_t kind) { return TraitsOf(kind).form != KindForm::Unknown; }

bool IsIntegerKind(std::uint16_t kind) { return TraitsOf(kind).form == KindForm::Integer; }

std::uint16_t SettingSize(const SettingDescriptor& descriptor) {
    const KindTraits& traits = Traits(descriptor);
    if (traits.form != KindForm::CharBuffer && traits.form != KindForm::ShortText) {
        return traits.size;
    }
    if (descriptor.Length == 0xFFFF) throw ERangeError();
    return static_cast<std::uint16_t>(descriptor.Length + 1);
}

std::string FormatHex(const void* bytes, int count) {
    if (count < 1 || count > 4) throw ERangeError();
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const auto* data = static_cast<const unsigned char*>(bytes);
    std::string text;
    // The variables are little-endian: the most significant byte comes last.
    for (int i = count - 1; i >= 0; --i) {
        text += kDigits[data[i] >> 4];
        text += kDigits[data[i] & 0x0F];
    }
    return text;
}

DWORD ReadCapacity(const SettingDescriptor& descriptor) {
    const DWORD capacity = Traits(descriptor).textCapacity;
    if (capacity != 0) return capacity;
    return std::max<DWORD>(SettingSize(descriptor), kSmallestReadCapacity);
}

DWORD WriteCapacity(const SettingDescriptor& descriptor) {
    const DWORD capacity = Traits(descriptor).textCapacity;
    return capacity != 0 ? capacity : SettingSize(descriptor);
}

std::optional<std::string> VariableText(const SettingDescriptor& descriptor) {
    const void* variable = descriptor.Variable;
    switch (Traits(descriptor).form) {
        case KindForm::CharBuffer: {
            // A buffer that lost its terminator is read no further than Length.
            const auto* chars = static_cast<const char*>(variable);
            return std::string(chars, strnlen(chars, descriptor.Length));
        }
        case KindForm::ShortText: {
            const auto* bytes = static_cast<const unsigned char*>(variable);
            const std::size_t count = std::min<std::size_t>(bytes[0], descriptor.Length);
            return std::string(reinterpret_cast<const char*>(bytes + 1), count);
        }
        case KindForm::Text:
            // A zero-terminated text at the storage: it ends at the first zero.
            return std::string(static_cast<const std::string*>(variable)->c_str());
        case KindForm::Integer:
            if (HasFlag(descriptor, ifHex)) {
                return FormatHex(variable, static_cast<int>(SettingSize(descriptor)));
            }
            return FormatInteger(IntegerValue(descriptor));
        case KindForm::Real:
            if (Traits(descriptor).size == sizeof(float)) return FormatReal(Load<float>(variable));
            return FormatReal(Load<double>(variable));
        case KindForm::Boolean:
            if (Traits(descriptor).size == 1) return Load<std::uint8_t>(variable) != 0 ? "1" : "0";
            return Load<std::int32_t>(variable) != 0 ? "1" : "0";
        case KindForm::Unknown: break;
    }
    return std::nullopt;
}

bool StoreText(const SettingDescriptor& descriptor, std::string_view text) {
    void* variable = descriptor.Variable;
    switch (Traits(descriptor).form) {
        case KindForm::CharBuffer: {
            const std::size_t count = std::min<std::size_t>(text.size(), descriptor.Length);
            auto* chars = static_cast<char*>(variable);
            std::memcpy(chars, text.data(), count);
            chars[count] = '\0';
            return true;
        }
        case KindForm::ShortText: {
            // The length byte holds at most 255.
            const std::size_t count =
                std::min<std::size_t>({text.size(), descriptor.Length, std::size_t{255}});
            auto* bytes = static_cast<unsigned char*>(variable);
            bytes[0] = static_cast<unsigned char>(count);
            std::memcpy(bytes + 1, text.data(), count);
            return true;
        }
        case KindForm::Text: static_cast<std::string*>(variable)->assign(text); return true;
        case KindForm::Integer: return StoreInteger(descriptor, text);
        case KindForm::Real: return StoreReal(descriptor, text);
        case KindForm::Boolean:
            // True is -1 in the 32-bit kind and 1 in the 8-bit one.
            if (Traits(descriptor).size == 1) {
                Save(variable, static_cast<std::uint8_t>(IsTrueWord(text) ? 1 : 0));
            } else {
                Save(variable, std::int32_t{IsTrueWord(text) ? -1 : 0});
            }
            return true;
        case KindForm::Unknown: break;
    }
    return true;  // found, but a kind without a form stores nothing
}

}  // namespace windrake::IniMgr
