#pragma once
// Dialog units as Windows measures them, for the list boxes' tab stops: a
// horizontal dialog unit is a quarter of the font's average character width,
// where that average comes from the widths of "A".."Z" and "a".."z".

namespace windrake::qt {

// sumOfLetterWidths: the 52 letters' widths added up, in pixels. Divided by
// 26 and then halved with rounding up, as Windows does it.
constexpr int AverageCharWidth(int sumOfLetterWidths) {
    return (sumOfLetterWidths / 26 + 1) / 2;
}

// units × average ÷ 4, rounded half up like Windows' MulDiv.
constexpr int DialogUnitsToPixels(int units, int averageCharWidth) {
    return (units * averageCharWidth + 2) / 4;
}

}  // namespace windrake::qt
