#pragma once
// Texts across the boundary with JavaScript, which holds UTF-8 for them here
// while the program's own texts are single-byte (calc/windows_1252.h).
//
// Into JavaScript: pass JsText(text).c_str() and read it there with
// UTF8ToString. Out of JavaScript: an EM_JS function returns
// `windrake_text_to_c(value)` from its body, a buffer of this module that
// holds the value's UTF-8 (null for null or undefined); TextFromJs reads it
// back at once, before any other text crosses.

#include <optional>
#include <string>
#include <string_view>

namespace windrake::browser {

std::string JsText(std::string_view text);

std::optional<std::string> TextFromJs(const char* utf8);

}  // namespace windrake::browser
