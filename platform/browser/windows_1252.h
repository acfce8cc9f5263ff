#pragma once
// The program's single-byte texts (the Windows ANSI code page, 1252) and the
// UTF-8 of the browser's strings, converted where a text crosses between
// them. Every byte has its character, so a text goes to UTF-8 and back
// unchanged; the five bytes that code page 1252 leaves unassigned stand for
// the control characters of the same number, as Windows maps them. A
// character the code page has no byte for becomes "?", as Windows' default
// character; so does every byte of a malformed UTF-8 sequence.

#include <string>
#include <string_view>

namespace windrake::browser {

std::string Utf8FromWindows1252(std::string_view text);
std::string Windows1252FromUtf8(std::string_view text);

}  // namespace windrake::browser
