#pragma once
// The store's text form: the REGEDIT4 ".reg" format, so that a user can read
// and edit the file and import it into Windows as it is.
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\Orvel\Windrake\Parameters]
//   @="unnamed value"
//   "Diameter"="0.4"
//   "Language"=dword:00000001
//   "Note"=hex(1):6c,69,6e,65,0a,00
//
// Texts are quoted with \\ and \" as the only escapes. Data the quoted or
// dword forms cannot hold exactly (a line break, a zero inside a text, a
// DWORD that is not 4 bytes, any other type) is written as hex(type): bytes,
// wrapped with a trailing backslash. Lines end in CR LF, as regedit expects.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/standin/registry/registry_tree.h"

namespace windrake::registry {

struct ParsedStore {
    explicit ParsedStore(std::string rootName) : root(std::move(rootName)) {}

    RegistryKey root;
    // Some part could not be read: a missing header, a line of no known form,
    // a broken escape or hex list, a key outside this root, a value before any
    // readable key. Those parts are left out of `root`.
    bool damaged = false;
    std::size_t firstDamagedLine = 0;  // 1-based; 0 when not damaged
};

// Reads a store text for the root key named `rootName` ("HKEY_CURRENT_USER").
// Never throws on any input; what it cannot read it leaves out and reports.
// Removal lines of the import format ([-key], "name"=-) remove what earlier
// lines added.
ParsedStore ParseRegText(std::string_view text, std::string_view rootName);

// Writes the whole tree below `root`, which carries the root key's name.
std::string FormatRegText(const RegistryKey& root);

// The quoted form of a text: "a\\b\"c" for a\b"c.
std::string QuoteRegString(std::string_view text);
// One value's line(s) without the final line end, e.g. "Language"=dword:00000001.
std::string FormatValueLine(std::string_view name, const RegistryValue& value);

}  // namespace windrake::registry
