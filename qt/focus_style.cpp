#include "qt/focus_style.h"

#include <QPainter>
#include <QPen>
#include <QStyleOption>
#include <QStyleOptionFocusRect>

#include "qt/contrast.h"

namespace windrake::qt {

namespace {

// The text colour of the palette that stands out more from the background:
// the normal one on a plain background, the selection's on a selected row.
QColor FocusColour(const QPalette& palette, const QColor& background) {
    const QColor text = palette.color(QPalette::Text);
    const QColor selected = palette.color(QPalette::HighlightedText);
    return ContrastRatio(text, background) >= ContrastRatio(selected, background) ? text : selected;
}

void DrawFocusRect(const QRect& rect, const QColor& background, const QPalette& palette,
                   QPainter* painter) {
    if (!rect.isValid()) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(FocusColour(palette, background), 1, Qt::CustomDashLine);
    pen.setDashPattern({1, 1});  // every other pixel
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

}  // namespace

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QColor background = option->palette.color(QPalette::Base);
    if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) {
        if (focus->backgroundColor.isValid()) background = focus->backgroundColor;
    }
    DrawFocusRect(option->rect, background, option->palette, painter);
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
    const QRect inside = subElementRect(SE_PushButtonFocusRect, option, widget);
    DrawFocusRect(inside, option->palette.color(QPalette::Button), option->palette, painter);
}

}  // namespace windrake::qt
