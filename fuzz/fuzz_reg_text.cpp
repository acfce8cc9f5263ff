// The store's text reader on arbitrary text (damaged stores included), with
// the round trip that every save relies on: what was read, written and read
// again is the same tree, the written text is read without damage, and
// writing is a fixed point (a second save writes the same bytes). And a key
// line always starts a key, whatever the text before it left unfinished: a
// key added at the end reads the same after the text as after its clean
// rewrite.
//
// "The same tree" allows one difference the writer makes on purpose: a key's
// unnamed value is written first, as regedit lists it, wherever it was set.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "platform/standin/registry/reg_file_format.h"

namespace windrake::fuzz {
namespace {

// The values with the unnamed one first, the others in their order.
std::vector<registry::RegistryKey::NamedValue> AsWritten(const registry::RegistryKey& key) {
    std::vector<registry::RegistryKey::NamedValue> values;
    for (const bool unnamed : {true, false}) {
        for (const auto& value : key.Values()) {
            if (value.name.empty() == unnamed) values.push_back(value);
        }
    }
    return values;
}

bool SameTree(const registry::RegistryKey& a, const registry::RegistryKey& b) {
    if (a.Name() != b.Name() || AsWritten(a) != AsWritten(b) ||
        a.Children().size() != b.Children().size()) {
        return false;
    }
    auto ib = b.Children().begin();
    for (const auto& [folded, child] : a.Children()) {
        if (folded != ib->first || !SameTree(*child, *ib->second)) return false;
        ++ib;
    }
    return true;
}

void CheckRoundTrip(std::string_view text) {
    constexpr std::string_view kRoot = "HKEY_CURRENT_USER";
    const registry::ParsedStore first = registry::ParseRegText(text, kRoot);
    Require(first.damaged == (first.firstDamagedLine != 0),
            "a damaged text names its first damaged line", Escaped(text.substr(0, 200)));

    const std::string written = registry::FormatRegText(first.root);
    const registry::ParsedStore again = registry::ParseRegText(written, kRoot);
    Require(!again.damaged, "a written store reads without damage",
            "line " + std::to_string(again.firstDamagedLine) + " of " + Escaped(written));
    Require(SameTree(again.root, first.root), "read, write, read gives the same tree",
            Escaped(text.substr(0, 200)) + "\n  written: " + Escaped(written));
    const std::string rewritten = registry::FormatRegText(again.root);
    Require(rewritten == written, "writing is a fixed point",
            Escaped(written) + "\n  then: " + Escaped(rewritten));

    // The text's last line ends as the end of the text ended it (a lone CR
    // before the LF included), and no empty line comes between.
    const std::string added =
        "[HKEY_CURRENT_USER\\Added At The End]\r\n\"Added\"=dword:00000001\r\n";
    const bool lineOpen = !text.empty() && text.back() != '\n';
    const registry::ParsedStore afterText =
        registry::ParseRegText(std::string(text) + (lineOpen ? "\n" : "") + added, kRoot);
    const registry::ParsedStore afterRewrite = registry::ParseRegText(written + added, kRoot);
    Require(SameTree(afterText.root, afterRewrite.root), "a key line always starts a key",
            Escaped(text.substr(0, 200)));
}

}  // namespace
}  // namespace windrake::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    windrake::fuzz::CheckRoundTrip(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
