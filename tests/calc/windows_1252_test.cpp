// The single-byte texts of the program and the UTF-8 of the page's strings:
// every byte survives the trip there and back, the code page's own
// characters land where Windows puts them, and what has no byte becomes "?".

#include <gtest/gtest.h>

#include <string>

#include "calc/windows_1252.h"

namespace {

using windrake::Utf8FromWindows1252;
using windrake::Windows1252FromUtf8;

TEST(Windows1252, EveryByteComesBackFromUtf8Unchanged) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const std::string utf8 = Utf8FromWindows1252(all);
    EXPECT_EQ(all, Windows1252FromUtf8(utf8));
}

TEST(Windows1252, CharactersOfTheCodePage) {
    struct Case {
        const char* ansi;
        const char* utf8;
    };
    const Case cases[] = {
        {"Diameter,Kapacitet", "Diameter,Kapacitet"},
        {"\xA9 2026", "\xC2\xA9 2026"},                         // the copyright sign
        {"\xE6\xF8\xE5\xC6\xD8\xC5", "æøåÆØÅ"},                // Danish letters
        {"\x80", "\xE2\x82\xAC"},                               // euro sign
        {"\x8A\x9F", "\xC5\xA0\xC5\xB8"},                       // Š Ÿ
        {"\x93q\x94", "\xE2\x80\x9Cq\xE2\x80\x9D"},             // curly quotes
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // unassigned
        {"a\tb", "a\tb"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.utf8, Utf8FromWindows1252(c.ansi)) << c.ansi;
        EXPECT_EQ(c.ansi, Windows1252FromUtf8(c.utf8)) << c.utf8;
    }
}

TEST(Windows1252, WhatHasNoByteBecomesAQuestionMark) {
    struct Case {
        const char* utf8;
        const char* ansi;
    };
    const Case cases[] = {
        {"\xE4\xB8\xAD", "?"},              // a character beyond the code page
        {"a\xF0\x9F\x8E\xA3z", "a?z"},      // one character beyond the BMP, one "?"
        {"\xC2\x80", "?"},                  // U+0080: the euro sign holds byte 0x80
        {"\x80", "?"},                      // a continuation byte alone
        {"\xC3", "?"},                      // a sequence cut short
        {"\xC3" "a", "?a"},
        {"\xC0\xAF", "??"},                 // an overlong form
        {"\xED\xA0\x80", "???"},            // a surrogate
        {"\xF4\x90\x80\x80", "????"},       // beyond Unicode
    };
    for (const Case& c : cases) EXPECT_EQ(c.ansi, Windows1252FromUtf8(c.utf8)) << c.utf8;
}

}  // namespace
