#pragma once
// The font every window of the program is designed for.

#include <QFont>

namespace windrake::qt {

// "MS Sans Serif" at 11 pixels (8 points at 96 pixels per inch). Where the
// family is missing, a font with close metrics stands in, so that the labels
// still fit the designed positions.
QFont WindowFont();

}  // namespace windrake::qt
