#include "qt/tab_stop_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

#include "qt/dialog_units.h"

namespace windrake::qt {

TabStopDelegate::TabStopDelegate(int tabWidth, int itemHeight, QObject* parent)
    : QStyledItemDelegate(parent), tabWidth_(tabWidth), itemHeight_(itemHeight) {}

int TabStopDelegate::TabStopPixels(const QFont& font) const {
    const QFontMetrics metrics(font);
    int sum = 0;
    for (char c = 'A'; c <= 'Z'; ++c) sum += metrics.horizontalAdvance(QChar(c));
    for (char c = 'a'; c <= 'z'; ++c) sum += metrics.horizontalAdvance(QChar(c));
    return DialogUnitsToPixels(tabWidth_, AverageCharWidth(sum));
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const QString text = item.text;

    // The selected row of a list without the focus is only outlined, so that
    // the list with the focus is the one with a filled row.
    const bool outlined = (item.state & QStyle::State_Selected) && widget != nullptr && !widget->hasFocus();
    if (outlined) item.state &= ~QStyle::State_Selected;

    // The style draws background, selection and focus frame; the text is ours,
    // because the style would not honour the tab stops.
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const QPalette::ColorRole role =
        (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;

    QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
    layout.setWrapMode(QTextOption::NoWrap);
    layout.setTabStopDistance(TabStopPixels(item.font));

    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, role));
    painter->drawText(QRectF(textRect), text, layout);
    if (outlined) {
        painter->setPen(item.palette.color(group, QPalette::Highlight));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(item.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), itemHeight_};
}

}  // namespace windrake::qt
