#pragma once
// What every fuzz target shares: the floating-point state the program starts
// in (set once, before the first input), and the stop when a property fails.
// A failed property aborts, so libFuzzer reports it as a crash and keeps the
// input that shows it.

#include <string>
#include <string_view>

namespace windrake::fuzz {

[[noreturn]] void Fail(std::string_view property, std::string_view detail = {});

inline void Require(bool holds, std::string_view property, std::string_view detail = {}) {
    if (!holds) Fail(property, detail);
}

// The text with every byte outside printable ASCII as \xNN, for reports.
std::string Escaped(std::string_view text);

}  // namespace windrake::fuzz
