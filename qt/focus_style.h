#pragma once
// The desktop's style with a focus cue that can be seen, in any palette: a
// focus rectangle is a dotted line, as Windows draws it, in whichever of the
// text colours stands out more from what it is drawn on, and a push button
// with the focus shows one inside its frame, so that it is told apart from
// the default button. Everything else is the style's own.

#include <QProxyStyle>

namespace windrake::qt {

class FocusStyle : public QProxyStyle {
    Q_OBJECT
public:
    FocusStyle() = default;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace windrake::qt
