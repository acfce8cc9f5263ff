#pragma once
// A list box in the Windows sense: single selection, rows kept in the order
// added, tab stops in dialog units, and a notice whenever the user selects a
// row, by mouse or keyboard, but never when code changes the rows.

#include <QListWidget>

namespace windrake::qt {

class TabStopDelegate;

class ListBox : public QListWidget {
    Q_OBJECT
public:
    ListBox(int tabWidth, int itemHeight, QWidget* parent);

    // The selected row, −1 when none is.
    int SelectedIndex() const;
    // spoken: what a screen reader says of the row instead of its text.
    void AddItem(const QString& text, const QString& spoken);
    void ClearItems();

    const TabStopDelegate& Delegate() const { return *delegate_; }

signals:
    // A click on the list, or a drag or a key that moved the selection.
    void UserSelected();

protected:
    // An empty list that has the focus shows it where its first row would be.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A screen reader hears of the row that has the focus frame.
    void TellCurrentRow();

    TabStopDelegate* delegate_;
    int itemHeight_;
};

}  // namespace windrake::qt
