#pragma once
// A window's window menu and the platform's own handling of
// its standard commands: the one place that knows where the entries live.
//
// On Windows the program uses the system's own window menu instead (win32/:
// GetSystemMenu(handle, FALSE), InsertMenuItemA by position, the command
// arriving as WM_SYSCOMMAND and the standard ones passed to DefWindowProc).
// On Linux the desktop owns the title-bar menu and a program cannot add to
// it, so the window offers the same menu itself: it opens on a right-click on
// the window's background and with Shift+F10 (Alt+Space belongs to the window
// manager on most desktops).

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "qt/system_commands.h"

class QContextMenuEvent;
class QMenu;
class QWidget;

namespace windrake::qt {

class WindowMenu : public QObject {
    Q_OBJECT
public:
    // Receives every command chosen on the menu, once the menu has closed.
    using Dispatch = std::function<void(window::SystemCommand)>;

    // The window's menu with the standard entries, ready to open.
    WindowMenu(QWidget& window, Dispatch dispatch);

    // As InsertMenuItemA by position: before the entry at `position`, or at
    // the end for a position beyond it. False for a negative position.
    bool InsertSeparator(int position);
    bool InsertItem(int position, window::SystemCommand command, const QString& text);

    struct Entry {
        bool separator;
        window::SystemCommand command;
        QString text;
        bool enabled;  // as the menu would show it now
    };
    std::vector<Entry> Entries() const;

    // How the menu was opened: by the keyboard its first entry that can be
    // chosen is active, as a screen reader expects a menu to open; by the
    // mouse none is.
    enum class OpenedBy { Mouse, Keyboard };

    // Opens the menu with its top-left corner at a point of the screen and
    // returns at once; the chosen command goes to the dispatch. An entry's
    // shortcut (after its TAB) is shown as the menu shows shortcuts, so that
    // a screen reader reads it apart from the name.
    void Popup(const QPoint& globalPosition, OpenedBy openedBy = OpenedBy::Mouse);
    // The menu while it is open, otherwise null.
    QMenu* OpenMenu() const;

    // What the platform does with a standard command: Restore, Move, Size,
    // Minimize, Maximize and Close, each only where the menu offers it (Close
    // goes through the window's close query). Other commands do nothing.
    void CarryOut(window::SystemCommand command);

    // The key that opens the menu from anywhere in the window.
    static QKeySequence OpeningKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        bool separator;
        window::SystemCommand command;
        QString text;
    };

    WindowState State() const;
    bool Insert(int position, Item item);
    bool OnBackground(const QContextMenuEvent& event) const;

    QWidget& window_;
    Dispatch dispatch_;
    std::vector<Item> items_;
    QPointer<QMenu> open_;
};

}  // namespace windrake::qt
