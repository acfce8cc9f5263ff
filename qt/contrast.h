#pragma once
// How far apart two colours are for the eye, as WCAG 2 measures it: the ratio
// of their relative luminances, each plus 0.05, from 1 (the same) to 21 (black
// on white). A focus cue or a state that only colour shows needs 3 against
// what lies next to it.

#include <QColor>
#include <algorithm>
#include <cmath>

namespace windrake::qt {

inline constexpr double kNonTextContrast = 3.0;

inline double RelativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

inline double ContrastRatio(const QColor& a, const QColor& b) {
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

}  // namespace windrake::qt
