#include "settings/setting_text.h"

#include <algorithm>
#include <cstring>

#include "calc/narrowed_real.h"
#include "calc/number_text.h"
#include "settings/setting_errors.h"

namespace windrake::IniMgr {

namespace {

constexpr DWORD kTextCapacity = 16384;
constexpr DWORD kNumberCapacity = 256;
// Room for the not-found mark and its terminator.
constexpr DWORD kSmallestReadCapacity = 6;

std::uint16_t KindOf(const SettingDescriptor& descriptor) {
    return static_cast<std::uint16_t>(descriptor.KindFlags & kKindMask);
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
    switch (KindOf(descriptor)) {
        case ikInt8: return Load<std::int8_t>(descriptor.Variable);
        case ikUInt16: return Load<std::uint16_t>(descriptor.Variable);
        case ikUInt8: return Load<std::uint8_t>(descriptor.Variable);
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
    switch (KindOf(descriptor)) {
        case ikInt8:
        case ikUInt8: Save(descriptor.Variable, static_cast<std::uint8_t>(bits & 0xFFu)); break;
        case ikUInt16: Save(descriptor.Variable, static_cast<std::uint16_t>(bits & 0xFFFFu)); break;
        default: Save(descriptor.Variable, bits); break;
    }
    return parsed.errorPos == 0;
}

// A value the variable cannot hold counts as a text that does not parse; the
// variable is then left as it was, and the setting is written back over.
bool StoreReal(const SettingDescriptor& descriptor, std::string_view text) {
    if (KindOf(descriptor) == ikFloat32) {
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

bool IsKnownKind(std::uint16_t kind) {
    switch (kind) {
        case ikCharBuffer: case ikShortText: case ikText:
        case ikInt: case ikInt8: case ikInt32: case ikUInt16: case ikUInt8:
        case ikReal: case ikFloat32: case ikFloat64:
        case ikBool32: case ikBool8:
            return true;
        default:
            return false;
    }
}

bool IsIntegerKind(std::uint16_t kind) { return kind >= ikInt && kind <= ikUInt8; }

std::uint16_t SettingSize(const SettingDescriptor& descriptor) {
    switch (KindOf(descriptor)) {
        case ikCharBuffer:
        case ikShortText:
            if (descriptor.Length == 0xFFFF) throw ERangeError();
            return static_cast<std::uint16_t>(descriptor.Length + 1);
        case ikText: return static_cast<std::uint16_t>(kTextCapacity);
        case ikInt8: case ikUInt8: case ikBool8: return 1;
        case ikUInt16: return 2;
        case ikInt: case ikInt32: case ikFloat32: case ikBool32: return 4;
        case ikReal: case ikFloat64: return 8;
        default: return 0;
    }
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
    switch (KindOf(descriptor)) {
        case ikCharBuffer:
        case ikShortText: return std::max<DWORD>(SettingSize(descriptor), kSmallestReadCapacity);
        case ikText: return kTextCapacity;
        default: return kNumberCapacity;
    }
}

DWORD WriteCapacity(const SettingDescriptor& descriptor) {
    switch (KindOf(descriptor)) {
        case ikCharBuffer:
        case ikShortText: return SettingSize(descriptor);
        case ikText: return kTextCapacity;
        default: return kNumberCapacity;
    }
}

std::optional<std::string> VariableText(const SettingDescriptor& descriptor) {
    const void* variable = descriptor.Variable;
    const std::uint16_t kind = KindOf(descriptor);
    switch (kind) {
        case ikCharBuffer: {
            // A buffer that lost its terminator is read no further than Length.
            const auto* chars = static_cast<const char*>(variable);
            return std::string(chars, strnlen(chars, descriptor.Length));
        }
        case ikShortText: {
            const auto* bytes = static_cast<const unsigned char*>(variable);
            const std::size_t count = std::min<std::size_t>(bytes[0], descriptor.Length);
            return std::string(reinterpret_cast<const char*>(bytes + 1), count);
        }
        case ikText:
            // A zero-terminated text at the storage: it ends at the first zero.
            return std::string(static_cast<const std::string*>(variable)->c_str());
        case ikInt: case ikInt8: case ikInt32: case ikUInt16: case ikUInt8:
            if (HasFlag(descriptor, ifHex)) {
                return FormatHex(variable, static_cast<int>(SettingSize(descriptor)));
            }
            return FormatInteger(IntegerValue(descriptor));
        case ikReal:
        case ikFloat64: return FormatReal(Load<double>(variable));
        case ikFloat32: return FormatReal(Load<float>(variable));
        case ikBool32: return Load<std::int32_t>(variable) != 0 ? "1" : "0";
        case ikBool8: return Load<std::uint8_t>(variable) != 0 ? "1" : "0";
        default: return std::nullopt;
    }
}

bool StoreText(const SettingDescriptor& descriptor, std::string_view text) {
    void* variable = descriptor.Variable;
    switch (KindOf(descriptor)) {
        case ikCharBuffer: {
            const std::size_t count = std::min<std::size_t>(text.size(), descriptor.Length);
            auto* chars = static_cast<char*>(variable);
            std::memcpy(chars, text.data(), count);
            chars[count] = '\0';
            return true;
        }
        case ikShortText: {
            // The length byte holds at most 255.
            const std::size_t count =
                std::min<std::size_t>({text.size(), descriptor.Length, std::size_t{255}});
            auto* bytes = static_cast<unsigned char*>(variable);
            bytes[0] = static_cast<unsigned char>(count);
            std::memcpy(bytes + 1, text.data(), count);
            return true;
        }
        case ikText: static_cast<std::string*>(variable)->assign(text); return true;
        case ikInt: case ikInt8: case ikInt32: case ikUInt16: case ikUInt8:
            return StoreInteger(descriptor, text);
        case ikReal: case ikFloat32: case ikFloat64: return StoreReal(descriptor, text);
        case ikBool32: Save(variable, std::int32_t{IsTrueWord(text) ? -1 : 0}); return true;
        case ikBool8: Save(variable, static_cast<std::uint8_t>(IsTrueWord(text) ? 1 : 0)); return true;
        default: return true;  // found, but a kind without a form stores nothing
    }
}

}  // namespace windrake::IniMgr
