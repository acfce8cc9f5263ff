#include "qt/window_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QWidget>
#include <QWindow>
#include <iterator>
#include <utility>

#include "qt/ansi_text.h"
#include "qt/desktop_move.h"

namespace windrake::qt {

WindowMenu::WindowMenu(QWidget& window, Dispatch dispatch)
    : QObject(&window), window_(window), dispatch_(std::move(dispatch)) {
    for (const MenuEntry& entry : kStandardWindowMenu) {
        items_.push_back({entry.separator, entry.command,
                          FromAnsi(entry.text)});
    }
    window_.installEventFilter(this);
    auto* key = new QShortcut(OpeningKey(), &window_);
    key->setContext(Qt::WindowShortcut);
    // Where Windows opens its menu from the keyboard: below the title bar, at
    // the window's left edge.
    connect(key, &QShortcut::activated, this,
            [this] { Popup(window_.mapToGlobal(QPoint(0, 0)), OpenedBy::Keyboard); });
}

QKeySequence WindowMenu::OpeningKey() { return QKeySequence(Qt::SHIFT | Qt::Key_F10); }

QMenu* WindowMenu::OpenMenu() const {
    QMenu* menu = open_.data();
    return menu != nullptr && menu->isVisible() ? menu : nullptr;
}

bool WindowMenu::InsertSeparator(int position) { return Insert(position, {true, 0, QString()}); }

bool WindowMenu::InsertItem(int position, window::SystemCommand command, const QString& text) {
    return Insert(position, {false, command, text});
}

bool WindowMenu::Insert(int position, Item item) {
    if (position < 0) return false;
    const auto at = static_cast<std::size_t>(position) < items_.size()
                        ? items_.begin() + position
                        : items_.end();
    items_.insert(at, std::move(item));
    return true;
}

WindowState WindowMenu::State() const {
    const Qt::WindowFlags flags = window_.windowFlags();
    return {window_.isMinimized(), window_.isMaximized(),
            window_.minimumSize() != window_.maximumSize(),
            flags.testFlag(Qt::WindowMinimizeButtonHint),
            flags.testFlag(Qt::WindowMaximizeButtonHint)};
}

std::vector<WindowMenu::Entry> WindowMenu::Entries() const {
    const WindowState state = State();
    std::vector<Entry> entries;
    for (const Item& item : items_) {
        entries.push_back({item.separator, item.command, item.text,
                           item.separator || CommandEnabled(item.command, state)});
    }
    return entries;
}

void WindowMenu::Popup(const QPoint& globalPosition, OpenedBy openedBy) {
    if (OpenMenu() != nullptr) return;
    auto* menu = new QMenu(&window_);
    menu->setObjectName(QStringLiteral("WindowMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const Entry& entry : Entries()) {
        if (entry.separator) {
            menu->addSeparator();
            continue;
        }
        const qsizetype tab = entry.text.indexOf(QLatin1Char('\t'));
        QAction* action = menu->addAction(entry.text.left(tab));
        if (tab >= 0) {
            action->setShortcut(QKeySequence(entry.text.mid(tab + 1)));
            action->setShortcutVisibleInContextMenu(true);
        }
        action->setEnabled(entry.enabled);
        const window::SystemCommand command = entry.command;
        // As the platform posts its command: handled once the menu is gone.
        connect(action, &QAction::triggered, this, [this, command] {
            QMetaObject::invokeMethod(
                this, [this, command] { dispatch_(command); }, Qt::QueuedConnection);
        });
    }
    open_ = menu;
    menu->popup(globalPosition);
    if (openedBy == OpenedBy::Keyboard) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isEnabled()) {
                menu->setActiveAction(action);
                break;
            }
        }
    }
}

void WindowMenu::CarryOut(window::SystemCommand command) {
    const window::SystemCommand standard = StandardCommandOf(command);
    if (!CommandEnabled(standard, State())) return;
    QWindow* handle = window_.windowHandle();
    switch (standard) {
        case kRestoreCommand: window_.showNormal(); break;
        case kMoveCommand:
            if (handle != nullptr) StartDesktopDrag(*handle, DesktopDrag::Move);
            break;
        case kSizeCommand:
            if (handle != nullptr) StartDesktopDrag(*handle, DesktopDrag::Size);
            break;
        case kMinimizeCommand: window_.showMinimized(); break;
        case kMaximizeCommand: window_.showMaximized(); break;
        case kCloseCommand: window_.close(); break;
        default: break;
    }
}

// The captions are part of the background; every other control keeps its own
// right-click.
bool WindowMenu::OnBackground(const QContextMenuEvent& event) const {
    QWidget* under = window_.childAt(event.pos());
    return under == nullptr || qobject_cast<QLabel*>(under) != nullptr;
}

bool WindowMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::ContextMenu) {
        auto* context = static_cast<QContextMenuEvent*>(event);
        if (context->reason() == QContextMenuEvent::Mouse && OnBackground(*context)) {
            Popup(context->globalPos());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace windrake::qt
