#pragma once
// Draws a list row whose TAB characters advance to fixed tab stops, as a
// Windows list box with tab stops does, and gives every row the same height.

#include <QFont>
#include <QStyledItemDelegate>

namespace windrake::qt {

class TabStopDelegate : public QStyledItemDelegate {
public:
    // tabWidth in dialog units of the view's font; itemHeight in pixels.
    TabStopDelegate(int tabWidth, int itemHeight, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The distance between tab stops, in pixels, for text in this font.
    int TabStopPixels(const QFont& font) const;

private:
    int tabWidth_;
    int itemHeight_;
};

}  // namespace windrake::qt
