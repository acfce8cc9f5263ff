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

// ParseReal reads, after any leading spaces (the space character only):
//
//     real     = [sign] mantissa [exponent]
//     sign     = "+" | "-"
//     mantissa = digit* ["." digit*]       (may be empty: "", "." and "E5" read as 0)
//     exponent = ("E" | "e") [sign] digit+
//
// Nothing may follow, not even a space, and the text must not end before the
// mantissa (" ", "+" and "-" are rejected). The mantissa's digits, before
// and after the point, are read as one whole number M, each step rounded to
// extended; the value is M × 10^(exponent − decimals), scaled with the
// tabulated powers. A rejected text gives M as read so far, unscaled and
// unsigned ("1.5x" gives 15 at position 4). "-0" gives negative zero; a scale
// of 5120 or more gives infinity ("1e6000", also "0e6000"), of −5120 or less
// zero. Throws EOverflow when the result, or M alone, goes beyond the
// extended range ("1e5000", or 4933 nines); a value beyond the double range
// but within the extended ("1e400") is accepted, and its narrowing is the
// caller's (calc/narrowed_real.h).
RealParse ParseReal(std::string_view text);

// ParseInteger reads, after any leading spaces:
//
//     integer = decimal | hex
//     decimal = [sign] digit+              (−2147483648 to 2147483647)
//     hex     = ("$" | "x" | "X" | "0x" | "0X") hexdigit+    (no sign; upper or
//               lower case digits; at most 32 bits, the top bit the sign)
//
// Nothing may follow. A decimal beyond the range is rejected at position
// length + 1 with the value's low 32 bits ("2147483648" gives −2147483648 at
// position 11), unless the digits read so far exceed 214748364 where another
// digit follows, which is then rejected at that digit ("9999999999" at 10); a
// hex text of more than 32 bits is rejected at the digit that does not fit
// ("$100000000" at 10). Never throws.
IntegerParse ParseInteger(std::string_view text);
// Throws EConvertError for every text that ParseInteger rejects.
std::int32_t StrictInteger(std::string_view text);

// Scientific form, exactly 23 characters: " 4.00000000000000E-0001" (a space
// where a positive value has no sign, 15 significant digits, a signed
// four-digit exponent); "Nan", "+Inf" and "-Inf" right-aligned in the 23.
std::string FormatReal(Extended v);

// Fixed form with `decimals` decimals (below 0 act as 0, above 216 as 216),
// "-" for a negative value and for negative zero, no grouping, "." as the
// point: FormatFixed(0.4, 2) is "0.40". The value is first reduced to a
// digit string, its 18 or 19 significant digits (17 decimals below 10), and
// that string is rounded half away from zero at the last decimal kept; the
// digits after the string's end are zeros. A result can thus differ from
// rounding the exact binary value, and that difference is part of the stored
// format. From 2^120 (about 1.33e36) on, in magnitude, the form is the
// scientific one with two significant digits and no padding, whatever the
// decimals: " 1.3E+0036", "-1.5E+0040". Not finite: "Nan", "+Inf", "-Inf".
std::string FormatFixed(Extended v, std::int32_t decimals);
std::string FormatInteger(std::int32_t v);
std::string FormatInteger(std::int64_t v);

// Truncates toward zero; EInvalidOp outside the signed 64-bit range, for an
// infinity and for a NaN.
std::int64_t TruncToInt64(Extended v);

}  // namespace windrake
