#include "qt/ansi_text.h"

#include <QList>

#include "calc/windows_1252.h"

namespace windrake::qt {

QString FromAnsi(std::string_view text) {
    QString converted;
    converted.reserve(static_cast<qsizetype>(text.size()));
    // Every character of the code page lies in the Basic Multilingual Plane.
    for (const char byte : text) {
        converted += QChar(static_cast<char16_t>(Windows1252Character(static_cast<unsigned char>(byte))));
    }
    return converted;
}

std::string ToAnsi(const QString& text) {
    std::string converted;
    converted.reserve(static_cast<std::size_t>(text.size()));
    // By whole characters: one beyond the plane is one "?", not two.
    for (const uint character : text.toUcs4()) converted += Windows1252Byte(static_cast<char32_t>(character));
    return converted;
}

}  // namespace windrake::qt
