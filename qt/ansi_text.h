#pragma once
// The one conversion between the program's single-byte texts (Windows code
// page 1252, calc/windows_1252.h) and Qt's strings, for every text the Qt
// front end shows or reads: captions, typed texts, messages, error reports.
// Every byte has its character and comes back unchanged; a character typed
// or pasted that the code page has no byte for comes back as "?".

#include <QString>
#include <string>
#include <string_view>

namespace windrake::qt {

QString FromAnsi(std::string_view text);
std::string ToAnsi(const QString& text);

}  // namespace windrake::qt
