#pragma once
// Every number the system reads from a text or writes as a text. The forms are
// a storage format (settings written by one run are read by the next), so they
// are reproduced character for character and never depend on the locale.

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/extended.h"

namespace windrake {

// Error position: 0 when the whole text was accepted, otherwise the 1-based
// position of the first character that breaks the grammar (length + 1 for the
// end of the text). The value is defined on failure too.
struct RealParse {
    Extended value;
    std::int32_t errorPos;
};

struct IntegerParse {
    std::int32_t value;
    std::int32_t errorPos;
};

// Throws EOverflow when the result, or the mantissa digits read as one whole
// number, go beyond the extended range.
RealParse ParseReal(std::string_view text);
IntegerParse ParseInteger(std::string_view text);
// Throws EConvertError for every text that ParseInteger rejects.
std::int32_t StrictInteger(std::string_view text);

// Scientific form, exactly 23 characters: " 4.00000000000000E-0001".
std::string FormatReal(Extended v);
// Fixed form with `decimals` decimals (more than 216 act as 216).
std::string FormatFixed(Extended v, std::int32_t decimals);
std::string FormatInteger(std::int32_t v);
std::string FormatInteger(std::int64_t v);

// Truncates toward zero; EInvalidOp outside the signed 64-bit range, for an
// infinity and for a NaN.
std::int64_t TruncToInt64(Extended v);

}  // namespace windrake
