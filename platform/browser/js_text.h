#pragma once
// Texts across the boundary with JavaScript, which holds them as strings of
// Unicode while the program's own texts are single-byte
// (calc/windows_1252.h). A text that may hold what a user typed or stored
// crosses as UTF-8 with its length, so that every byte of it arrives, a NUL
// included; only the program's own names and captions, which hold none, may
// cross as C strings.
//
// Into JavaScript: pass the data() and size() of JsText(text) to an EM_JS
// function, whose body makes the string with
// `windrake_text_from_c(pointer, length)`.
// Out of JavaScript: an EM_JS function returns `windrake_text_to_c(value)`
// from its body: the value's UTF-8 in a buffer of this module, or null for
// null and undefined; TextFromJs (or Utf8FromJs) takes it from there at
// once, before any other text crosses.
//
// A lone surrogate of a JavaScript string, which no UTF-8 can hold, crosses
// as U+FFFD and so becomes "?" as any character outside the code page does.

#include <optional>
#include <string>
#include <string_view>

namespace windrake::browser {

std::string JsText(std::string_view text);

std::optional<std::string> TextFromJs(const char* crossed);
// The crossed value's UTF-8 as it came.
std::optional<std::string> Utf8FromJs(const char* crossed);

}  // namespace windrake::browser
