#pragma once
// The program's single-byte texts are in the Windows ANSI code page 1252;
// these are its characters, wherever a text crosses to a toolkit or a
// browser that holds Unicode. Every byte has its character, so a text goes
// there and back unchanged; the five bytes that code page 1252 leaves
// unassigned stand for the control characters of the same number, as
// Windows maps them. A character the code page has no byte for becomes "?",
// as Windows' default character; so does every byte of a malformed UTF-8
// sequence.

#include <string>
#include <string_view>

namespace windrake {

char32_t Windows1252Character(unsigned char byte);
// "?" for a character the code page has no byte for.
char Windows1252Byte(char32_t character);

std::string Utf8FromWindows1252(std::string_view text);
std::string Windows1252FromUtf8(std::string_view text);

}  // namespace windrake
