#include "qt/bevel_panel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace windrake::qt {

BevelPanel::BevelPanel(Bevel outer, Bevel inner, QWidget* parent)
    : QWidget(parent), outer_(outer), inner_(inner) {}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    qDrawShadePanel(&painter, outer, palette(), outer_ == Bevel::Lowered, 1);
    qDrawShadePanel(&painter, outer.adjusted(1, 1, -1, -1), palette(), inner_ == Bevel::Lowered, 1);
}

}  // namespace windrake::qt
