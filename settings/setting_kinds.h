#pragma once
// What the unit needs to know of each setting kind, in one table indexed by
// the kind code: the variable's text form, its size, the text buffer the
// storages get for it, and how the registry keeps it. A code that no kind
// has reads as KindForm::Unknown, of size 0, with a number's buffer.

#include <array>
#include <cstdint>

#include "platform/win32_api.h"
#include "settings/IniMgr.h"

namespace windrake::IniMgr {

enum class KindForm : std::uint8_t { Unknown, CharBuffer, ShortText, Text, Integer, Real, Boolean };

struct KindTraits {
    KindForm form = KindForm::Unknown;
    // The variable's bytes; 0 for the character kinds, whose size is the
    // declaration's Length + 1.
    std::uint16_t size = 0;
    // An integer kind widened with its sign.
    bool isSigned = false;
    // The text buffer of a storage read or write, terminator included; 0 for
    // the character kinds, whose buffer follows their size.
    DWORD textCapacity = 0;
    DWORD registryType = REG_SZ;
};

inline constexpr DWORD kTextCapacity = 16384;
inline constexpr DWORD kNumberCapacity = 256;

inline constexpr std::array<KindTraits, kKindMask + 1> kKindTraits = [] {
    std::array<KindTraits, kKindMask + 1> table{};
    table.fill({KindForm::Unknown, 0, false, kNumberCapacity, REG_SZ});
    table[ikCharBuffer] = {KindForm::CharBuffer, 0, false, 0, REG_SZ};
    table[ikShortText] = {KindForm::ShortText, 0, false, 0, REG_SZ};
    table[ikText] = {KindForm::Text, kTextCapacity, false, kTextCapacity, REG_SZ};
    table[ikInt] = {KindForm::Integer, 4, true, kNumberCapacity, REG_DWORD};
    table[ikInt8] = {KindForm::Integer, 1, true, kNumberCapacity, REG_DWORD};
    table[ikInt32] = {KindForm::Integer, 4, true, kNumberCapacity, REG_DWORD};
    table[ikUInt16] = {KindForm::Integer, 2, false, kNumberCapacity, REG_DWORD};
    table[ikUInt8] = {KindForm::Integer, 1, false, kNumberCapacity, REG_DWORD};
    table[ikReal] = {KindForm::Real, 8, false, kNumberCapacity, REG_SZ};
    table[ikFloat32] = {KindForm::Real, 4, false, kNumberCapacity, REG_SZ};
    table[ikFloat64] = {KindForm::Real, 8, false, kNumberCapacity, REG_SZ};
    table[ikBool32] = {KindForm::Boolean, 4, false, kNumberCapacity, REG_DWORD};
    table[ikBool8] = {KindForm::Boolean, 1, false, kNumberCapacity, REG_DWORD};
    return table;
}();

// Bits above the kind code are ignored.
constexpr const KindTraits& TraitsOf(std::uint16_t kindFlags) {
    return kKindTraits[kindFlags & kKindMask];
}

}  // namespace windrake::IniMgr
