#include "qt/list_box.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "qt/tab_stop_delegate.h"

namespace windrake::qt {

ListBox::ListBox(int tabWidth, int itemHeight, QWidget* parent)
    : QListWidget(parent),
      delegate_(new TabStopDelegate(tabWidth, itemHeight, this)),
      itemHeight_(itemHeight) {
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int ListBox::SelectedIndex() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ListBox::AddItem(const QString& text, const QString& spoken) {
    auto* const item = new QListWidgetItem(text, this);
    item->setData(Qt::AccessibleTextRole, spoken);
}

void ListBox::ClearItems() { clear(); }

void ListBox::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (count() != 0 || !hasFocus()) return;
    QPainter painter(viewport());
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = QRect(0, 0, viewport()->width(), itemHeight_);
    focus.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

// With no rows the view has nothing of its own to repaint when the focus
// comes or goes.
void ListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    viewport()->update();
    // Qt tells of the current row before it tells of the list, so a screen
    // reader entering the list names the list last and never the row: the
    // row is told again once the list's own news is out.
    QMetaObject::invokeMethod(this, [this] { TellCurrentRow(); }, Qt::QueuedConnection);
}

void ListBox::TellCurrentRow() {
    if (!hasFocus() || currentRow() < 0 || !QAccessible::isActive()) return;
    QAccessibleEvent row(this, QAccessible::Focus);
    row.setChild(currentRow());
    QAccessible::updateAccessibility(&row);
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

// A click counts even when it lands on the selected row or below the rows,
// so that the detail rows follow texts edited since the last selection.
void ListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();  // only the left button selects, as in a Windows list
        return;
    }
    QListWidget::mousePressEvent(event);
    emit UserSelected();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListWidget::mouseDoubleClickEvent(event);
    emit UserSelected();
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
    const int before = SelectedIndex();
    QListWidget::mouseMoveEvent(event);
    if (SelectedIndex() != before) emit UserSelected();
}

// With no row selected, the first arrow key selects the row that has the
// focus frame (the first, once the list is entered) instead of moving past it.
void ListBox::keyPressEvent(QKeyEvent* event) {
    const int before = SelectedIndex();
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    if (before < 0 && arrow && count() > 0 &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        setCurrentRow(std::max(currentRow(), 0), QItemSelectionModel::ClearAndSelect);
        emit UserSelected();
        return;
    }
    QListWidget::keyPressEvent(event);
    if (SelectedIndex() != before) emit UserSelected();
}

}  // namespace windrake::qt
