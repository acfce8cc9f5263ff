#include "qt/accessible_interfaces.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMenu>
#include <QWidget>

namespace windrake::qt {

namespace {

// The application with its open menus after its windows: Qt makes a popup's
// parent the application but leaves it out of the application's children,
// so a screen reader could not walk the tree to the menu.
class ApplicationAccessible : public QAccessibleApplication {
public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + static_cast<int>(OpenMenus().size());
    }

    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows) return QAccessibleApplication::child(index);
        const QList<QMenu*> menus = OpenMenus();
        return index - windows < menus.size() ? QAccessible::queryAccessibleInterface(menus[index - windows])
                                              : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int window = QAccessibleApplication::indexOfChild(child);
        if (window >= 0 || child == nullptr) return window;
        const qsizetype menu = OpenMenus().indexOf(qobject_cast<QMenu*>(child->object()));
        return menu < 0 ? -1 : QAccessibleApplication::childCount() + static_cast<int>(menu);
    }

private:
    static QList<QMenu*> OpenMenus() {
        QList<QMenu*> open;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(window);
            if (menu != nullptr && menu->isVisible()) open << menu;
        }
        return open;
    }
};

QAccessibleInterface* Interface(const QString& className, QObject* object) {
    if (className == QLatin1String("windrake::qt::WindrakeApplication")) return new ApplicationAccessible;
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    // The main window as a frame, as a screen reader expects an application's
    // window, not a filler.
    if (className == QLatin1String("windrake::qt::TForm1")) return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("windrake::qt::Announcer")) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(&Interface); }

}  // namespace windrake::qt
