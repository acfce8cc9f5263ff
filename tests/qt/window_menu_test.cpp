// The window menu with its About command, the About box and the program
// icon.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "modal_boxes.h"
#include "shown_window.h"
#include "parameter_store.h"
#include "settings/IniMgr.h"
#include "qt/about_box.h"
#include "qt/bevel_panel.h"
#include "qt/list_box.h"
#include "qt/main_form.h"
#include "qt/program_icon.h"
#include "qt/system_commands.h"
#include "qt/window_menu.h"
#include "ui_test_main.h"
#include "window/form_design.h"
#include "windrake/version.h"

using windrake::window::SystemCommand;
using windrake::window::kAboutBoxDesign;
using windrake::qt::TAboutBox;
using windrake::qt::TForm1;
using windrake::qt::WindowMenu;
using windrake::qt::WindowState;
namespace qt = windrake::qt;
namespace window = windrake::window;

namespace {

// How a test ends a showing of the About box.
enum class BoxEnd { OkClick, EnterKey, WindowSystem, EscapeThenOk };

// One showing of the About box as the test found it.
struct SeenAboutBox {
    QRect frame;
    QRect ownerFrame;
    bool modal;
    bool ownerBlocked;
    bool isAboutBox;  // the unit's variable named it
    int result = -1;
};

// Waits for each About box, records it and ends its showing.
class AboutBoxWatcher : public QObject {
public:
    explicit AboutBoxWatcher(BoxEnd end) : end_(end) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &AboutBoxWatcher::Look);
        timer_.start();
    }

    std::vector<SeenAboutBox> seen;
    int freed = 0;

private:
    void Look() {
        auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box == current_) return;
        current_ = box;
        QWidget* owner = box->parentWidget();
        const std::size_t index = seen.size();
        seen.push_back({box->frameGeometry(), owner != nullptr ? owner->frameGeometry() : QRect(),
                        box->isModal(), owner != nullptr && QApplication::activeModalWidget() != owner,
                        qt::AboutBox == box});
        connect(box, &QDialog::finished, this, [this, index](int result) { seen[index].result = result; });
        connect(box, &QObject::destroyed, this, [this] { ++freed; });
        switch (end_) {
            case BoxEnd::OkClick: QTest::mouseClick(box->OKButton, Qt::LeftButton); break;
            case BoxEnd::EnterKey: QTest::keyClick(box, Qt::Key_Return); break;
            case BoxEnd::WindowSystem: box->windowHandle()->close(); break;
            case BoxEnd::EscapeThenOk:
                QTest::keyClick(box, Qt::Key_Escape);
                QTest::qWait(20);
                if (box->isVisible()) box->OKButton->click();
                break;
        }
    }

    BoxEnd end_;
    QTimer timer_;
    QPointer<TAboutBox> current_;  // a freed box's address may come again
};

struct EntryRow {
    bool separator;
    SystemCommand command;
    const char* text;
    bool enabled;
};

}  // namespace

Q_DECLARE_METATYPE(BoxEnd)
Q_DECLARE_METATYPE(WindowState)

class WindowMenuTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    void StartProgram() {
        windrake::IniMgr::Start();
        form_ = std::make_unique<TForm1>();
        QVERIFY(windrake::qt::testing::ShowActive(*form_));
    }

    QMenu* OpenByKey(QWidget* focus) {
        focus->setFocus();
        QTest::keySequence(focus, WindowMenu::OpeningKey());
        return form_->SystemMenu().OpenMenu();
    }

    // As the menu shows them: a shortcut after a TAB.
    static QStringList Texts(const QMenu& menu) {
        QStringList texts;
        for (const QAction* action : menu.actions()) {
            QString text = action->isSeparator() ? QStringLiteral("-") : action->text();
            if (!action->shortcut().isEmpty()) text += QLatin1Char('\t') + action->shortcut().toString();
            texts << text;
        }
        return texts;
    }

private slots:
    void init() {
        windrake::qt::testing::ForgetStore();
        StartProgram();
    }

    void cleanup() {
        form_.reset();
        windrake::IniMgr::Shutdown();
    }

    // The standard entries, greyed as the platform greys them for a fixed
    // window without a maximize button, then the program's own, the same in
    // both languages.
    void entriesAndTheirOrder_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Danish") << 1;
    }

    void entriesAndTheirOrder() {
        QFETCH(int, language);
        if (language == 1) {
            cleanup();
            windrake::qt::testing::StoreDword("Language", 1);
            StartProgram();
            QCOMPARE(form_->cbLanguage->currentIndex(), 1);
        }
        const std::vector<EntryRow> expected{
            {false, 0xF120, "&Restore", false},   {false, 0xF010, "&Move", true},
            {false, 0xF000, "&Size", false},      {false, 0xF020, "Mi&nimize", true},
            {false, 0xF030, "Ma&ximize", false},  {true, 0, "", true},
            {false, 0xF060, "&Close\tAlt+F4", true}, {true, 0, "", true},
            {false, 100, "&About Windrake...", true}};
        const auto entries = form_->SystemMenu().Entries();
        QCOMPARE(entries.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(entries[i].separator, expected[i].separator);
            QCOMPARE(entries[i].command, expected[i].command);
            QCOMPARE(entries[i].text, QString::fromLatin1(expected[i].text));
            QCOMPARE(entries[i].enabled, expected[i].enabled);
        }

        // The menu on the screen shows the same.
        QMenu* menu = OpenByKey(form_->edKapacitet);
        QVERIFY(menu != nullptr);
        QCOMPARE(Texts(*menu), QStringList({"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize",
                                            "-", "&Close\tAlt+F4", "-", "&About Windrake..."}));
        for (qsizetype i = 0; i < menu->actions().size(); ++i) {
            QCOMPARE(menu->actions()[i]->isEnabled(), expected[std::size_t(i)].enabled);
        }
        menu->close();
    }

    void standardEntriesGreyed_data() {
        QTest::addColumn<WindowState>("state");
        QTest::addColumn<QList<bool>>("enabled");  // Restore Move Size Minimize Maximize Close
        const WindowState fixed{false, false, false, true, false};
        QTest::newRow("this window") << fixed << QList<bool>{false, true, false, true, false, true};
        QTest::newRow("minimized") << WindowState{true, false, false, true, false}
                                   << QList<bool>{true, false, false, false, false, true};
        QTest::newRow("sizable with both buttons")
            << WindowState{false, false, true, true, true}
            << QList<bool>{false, true, true, true, true, true};
        QTest::newRow("maximized") << WindowState{false, true, true, true, true}
                                   << QList<bool>{true, false, false, true, false, true};
        QTest::newRow("no minimize button") << WindowState{false, false, false, false, false}
                                            << QList<bool>{false, true, false, false, false, true};
    }

    void standardEntriesGreyed() {
        QFETCH(WindowState, state);
        QFETCH(QList<bool>, enabled);
        const SystemCommand commands[] = {qt::kRestoreCommand, qt::kMoveCommand,
                                          qt::kSizeCommand,    qt::kMinimizeCommand,
                                          qt::kMaximizeCommand, qt::kCloseCommand};
        for (int i = 0; i < 6; ++i) {
            QVERIFY2(qt::CommandEnabled(commands[i], state) == enabled[i],
                     qPrintable(QString::number(commands[i], 16)));
        }
        QVERIFY(qt::CommandEnabled(window::kAboutCommand, state));
    }

    // A right-click on the background or on a caption opens the menu; the
    // controls keep their own.
    void rightClickOpensOnTheBackgroundOnly_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("at");  // within the target
        QTest::addColumn<bool>("opens");
        QTest::newRow("background") << "Form1" << QPoint(300, 66) << true;
        QTest::newRow("caption") << "lbCapacity" << QPoint(5, 5) << true;
        QTest::newRow("edit") << "edKapacitet" << QPoint(10, 10) << false;
        QTest::newRow("list") << "lbMain" << QPoint(50, 50) << false;
        QTest::newRow("button") << "btnCalculate" << QPoint(10, 10) << false;
    }

    void rightClickOpensOnTheBackgroundOnly() {
        QFETCH(QString, target);
        QFETCH(QPoint, at);
        QFETCH(bool, opens);
        QWidget* widget = target == QLatin1String("Form1") ? form_.get()
                                                            : form_->findChild<QWidget*>(target);
        QVERIFY(widget != nullptr);
        if (auto* list = qobject_cast<qt::ListBox*>(widget)) widget = list->viewport();
        // Through the window, as the window system delivers it.
        QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {}, widget->mapTo(form_.get(), at));
        QMenu* menu = form_->SystemMenu().OpenMenu();
        QCOMPARE(menu != nullptr, opens);
        if (menu != nullptr) {
            QCOMPARE(menu->pos(), widget->mapToGlobal(at));
            QVERIFY(menu->activeAction() == nullptr);  // the mouse picks the entry
            menu->close();
        }
        // Whatever else opened (an edit's own menu) goes too.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    void keyOpensFromEveryControl_data() {
        QTest::addColumn<QString>("focus");
        for (const char* name : {"edKapacitet", "edDiameter", "btnCalculate", "btnClose", "lbMain",
                                 "lbDetail", "cbLanguage"}) {
            QTest::newRow(name) << name;
        }
    }

    void keyOpensFromEveryControl() {
        QFETCH(QString, focus);
        QMenu* menu = OpenByKey(form_->findChild<QWidget*>(focus));
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->pos(), form_->mapToGlobal(QPoint(0, 0)));
        // The first entry that can be chosen is active (Restore is greyed).
        QVERIFY(menu->activeAction() != nullptr);
        QCOMPARE(menu->activeAction()->text(), QStringLiteral("&Move"));
        menu->close();
    }

    // A screen reader finds the open menu as the application's child and reads
    // each entry's name without the shortcut, which it hears as the entry's
    // accelerator.
    void openMenuIsInTheAccessibleTree() {
        QMenu* menu = OpenByKey(form_->edDiameter);
        QVERIFY(menu != nullptr);
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(menu);
        QAccessibleInterface* application = item->parent();
        QVERIFY(application != nullptr);
        QCOMPARE(application->object(), qApp);
        QCOMPARE(application->text(QAccessible::Name), QStringLiteral("Windrake"));
        const int index = application->indexOfChild(item);
        QVERIFY(index >= 0);
        QCOMPARE(application->child(index)->object(), menu);
        QCOMPARE(application->childCount(), index + 1);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Windrake"));
        QCOMPARE(window->parent()->object(), qApp);

        QStringList names;
        QString closeKey;
        for (int i = 0; i < item->childCount(); ++i) {
            QAccessibleInterface* entry = item->child(i);
            if (entry->role() == QAccessible::Separator) continue;
            names << entry->text(QAccessible::Name);
            if (names.back() == QLatin1String("Close")) closeKey = entry->text(QAccessible::Accelerator);
        }
        QCOMPARE(names, QStringList({"Restore", "Move", "Size", "Minimize", "Maximize", "Close",
                                     "About Windrake..."}));
        QCOMPARE(closeKey, QStringLiteral("Alt+F4"));
        menu->close();
        QCOMPARE(application->childCount(), index);
    }

    // Chosen by its accelerator on the open menu.
    void menuChoices_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("aboutShown");
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<bool>("visible");
        QTest::newRow("About") << int(Qt::Key_A) << true << false << true;
        QTest::newRow("Minimize") << int(Qt::Key_N) << false << true << true;
        QTest::newRow("Move") << int(Qt::Key_M) << false << false << true;
        QTest::newRow("Close") << int(Qt::Key_C) << false << false << false;
        // Greyed: nothing happens.
        QTest::newRow("Maximize") << int(Qt::Key_X) << false << false << true;
        QTest::newRow("Size") << int(Qt::Key_S) << false << false << true;
    }

    void menuChoices() {
        QFETCH(int, key);
        QFETCH(bool, aboutShown);
        QFETCH(bool, minimized);
        QFETCH(bool, visible);
        AboutBoxWatcher about(BoxEnd::OkClick);
        const QPoint position = form_->pos();
        QMenu* menu = OpenByKey(form_->edDiameter);
        QVERIFY(menu != nullptr);
        QTest::keyClick(menu, Qt::Key(key));
        if (menu != nullptr && menu->isVisible()) menu->close();  // a greyed entry keeps it open
        QTest::qWait(100);
        QCOMPARE(about.seen.size(), std::size_t(aboutShown ? 1 : 0));
        QCOMPARE(form_->isMinimized(), minimized);
        QCOMPARE(form_->isVisible(), visible);
        QVERIFY(!form_->isMaximized());
        QCOMPARE(form_->pos(), position);
    }

    // The About command is 100 in the low 16 bits; the platform's own
    // commands ignore their low four bits.
    void systemCommandValues_data() {
        QTest::addColumn<quint64>("command");
        QTest::addColumn<bool>("aboutShown");
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<bool>("visible");
        QTest::newRow("100") << quint64{100} << true << false << true;
        QTest::newRow("100 with higher bits") << quint64{0x10064} << true << false << true;
        QTest::newRow("100 with all higher bits") << quint64{0xFFFF0064} << true << false << true;
        QTest::newRow("101") << quint64{101} << false << false << true;
        QTest::newRow("100 + 65535") << quint64{0x10063} << false << false << true;
        QTest::newRow("0") << quint64{0} << false << false << true;
        QTest::newRow("minimize, low bits set") << quint64{0xF02F} << false << true << true;
        QTest::newRow("close, low bits set") << quint64{0xF061} << false << false << false;
        QTest::newRow("maximize without its button") << quint64{0xF030} << false << false << true;
        QTest::newRow("restore when normal") << quint64{0xF120} << false << false << true;
    }

    void systemCommandValues() {
        QFETCH(quint64, command);
        QFETCH(bool, aboutShown);
        QFETCH(bool, minimized);
        QFETCH(bool, visible);
        AboutBoxWatcher about(BoxEnd::OkClick);
        form_->WindowMenuCommand(static_cast<SystemCommand>(command));
        QCOMPARE(about.seen.size(), std::size_t(aboutShown ? 1 : 0));
        QCOMPARE(form_->isMinimized(), minimized);
        QCOMPARE(form_->isVisible(), visible);
        QVERIFY(!form_->isMaximized());
    }

    void restoreAfterMinimize() {
        form_->WindowMenuCommand(qt::kMinimizeCommand);
        QVERIFY(form_->isMinimized());
        const auto entries = form_->SystemMenu().Entries();
        QVERIFY(entries[0].enabled);   // Restore
        QVERIFY(!entries[3].enabled);  // Minimize
        form_->WindowMenuCommand(qt::kRestoreCommand);
        QVERIFY(!form_->isMinimized());
        QVERIFY(form_->isVisible());
    }

    // Each command shows a new box, modal and centred over the window, and
    // frees it after it closes.
    void aboutBoxShownAgainAndAgain_data() {
        QTest::addColumn<BoxEnd>("end");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << BoxEnd::OkClick << window::kModalResultOk;
        QTest::newRow("Enter") << BoxEnd::EnterKey << window::kModalResultOk;
        QTest::newRow("title bar or Alt+F4") << BoxEnd::WindowSystem << window::kModalResultCancel;
        QTest::newRow("Escape does nothing") << BoxEnd::EscapeThenOk << window::kModalResultOk;
    }

    void aboutBoxShownAgainAndAgain() {
        QFETCH(BoxEnd, end);
        QFETCH(int, result);
        AboutBoxWatcher about(end);
        for (int showing = 1; showing <= 3; ++showing) {
            form_->move(100 * showing, 50 * showing);
            form_->WindowMenuCommand(window::kAboutCommand);
            QCOMPARE(about.seen.size(), std::size_t(showing));
            const SeenAboutBox& box = about.seen.back();
            QVERIFY(box.modal);
            QVERIFY(box.ownerBlocked);
            QVERIFY(box.isAboutBox);
            QCOMPARE(box.result, result);
            QCOMPARE(box.ownerFrame, form_->frameGeometry());
            QVERIFY2(qAbs(box.frame.center().x() - box.ownerFrame.center().x()) <= 1 &&
                         qAbs(box.frame.center().y() - box.ownerFrame.center().y()) <= 1,
                     qPrintable(QStringLiteral("box %1,%2 over %3,%4")
                                    .arg(box.frame.center().x())
                                    .arg(box.frame.center().y())
                                    .arg(box.ownerFrame.center().x())
                                    .arg(box.ownerFrame.center().y())));
            QTRY_COMPARE(about.freed, showing);
            QVERIFY(qt::AboutBox == nullptr);
            QVERIFY(form_->findChildren<TAboutBox*>().isEmpty());
            QVERIFY(form_->isVisible());
        }
    }

    void aboutBoxNearTheScreenEdgeStaysOnIt() {
        AboutBoxWatcher about(BoxEnd::OkClick);
        const QRect screen = form_->screen()->availableGeometry();
        form_->move(screen.left() - 200, screen.top() - 200);
        form_->WindowMenuCommand(window::kAboutCommand);
        QCOMPARE(about.seen.size(), std::size_t{1});
        QVERIFY(screen.contains(about.seen.front().frame.topLeft()));
    }

    // The places are the design table's; the texts are the box's own.
    void aboutBoxAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");  // width 0: fits the caption
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        const auto row = [](const char* name, windrake::window::Bounds bounds) -> QTestData& {
            return QTest::newRow(name) << name << QRect(bounds.left, bounds.top, bounds.width, bounds.height);
        };
        const auto& design = kAboutBoxDesign;
        row("Panel1", design.Panel1) << "" << 0;
        row("ProgramIcon", design.ProgramIcon) << "" << 0;
        row("ProductName", design.ProductName) << "Windrake" << int(Qt::AlignLeft | Qt::AlignTop);
        row("Version", design.Version) << QString("Version ") + windrake::kVersion
                                       << int(Qt::AlignHCenter | Qt::AlignTop);
        row("Copyright", design.Copyright) << "Copyright \u00A9 2026 the Windrake developers"
                                           << int(Qt::AlignHCenter | Qt::AlignTop);
        row("Label1", design.Label1) << "Written for anglers by the Windrake project"
                                     << int(Qt::AlignHCenter | Qt::AlignTop);
        row("Comments", design.Comments) << "Comments: Freeware program  for calculating the line "
                                            "capacity for diameters not listed on the reel or in the "
                                            "manual."
                                         << int(Qt::AlignLeft | Qt::AlignTop);
        row("OKButton", design.OKButton) << "OK" << 0;
    }

    // Built as it is for every showing, here from a Danish window.
    void aboutBoxAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(QString, text);
        QFETCH(int, alignment);
        form_->cbLanguage->setCurrentIndex(1);
        form_->ApplyLanguage();
        TAboutBox box(form_.get());
        QCOMPARE(box.windowTitle(), QStringLiteral("About"));
        const windrake::window::Bounds client = kAboutBoxDesign.form.bounds;
        QCOMPARE(box.size(), QSize(client.width, client.height));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QVERIFY(!box.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(box.font().family(), QStringLiteral("MS Sans Serif"));

        auto* control = box.findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->pos(), bounds.topLeft());
        QCOMPARE(control->height(), bounds.height());
        if (bounds.width() != windrake::window::kFitsCaption) QCOMPARE(control->width(), bounds.width());
        const bool inPanel = name != QLatin1String("Panel1") && name != QLatin1String("OKButton");
        QCOMPARE(control->parentWidget(), inPanel ? static_cast<QWidget*>(box.Panel1)
                                                  : static_cast<QWidget*>(&box));
        if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && !text.isEmpty()) {
            QCOMPARE(label->text(), text);
            QCOMPARE(int(label->alignment()), alignment);
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text) ||
                    label->wordWrap());
        }
    }

    void aboutBoxDetails() {
        TAboutBox box(form_.get());
        QCOMPARE(box.Panel1->Outer(), qt::Bevel::Lowered);
        QCOMPARE(box.Panel1->Inner(), qt::Bevel::Raised);
        QVERIFY(box.Comments->wordWrap());
        QCOMPARE(box.ProductName->font().pixelSize(), 16);
        QVERIFY(box.ProductName->font().bold());
        QVERIFY(box.OKButton->isDefault());
        QCOMPARE(box.ProductName->width(),
                 box.ProductName->fontMetrics().horizontalAdvance(QStringLiteral("Windrake")));
        // Three lines of the comment fit its height.
        const windrake::window::Bounds comments = kAboutBoxDesign.Comments;
        QVERIFY(box.Comments->heightForWidth(comments.width) <= comments.height);
        // The icon's large image.
        const QImage shown = box.ProgramIcon->pixmap().toImage();
        QCOMPARE(shown.size(), QSize(32, 32));
        QCOMPARE(shown, qt::LargeProgramIcon().toImage());
        // Read whole by a screen reader, which skips short labels.
        QCOMPARE(box.accessibleDescription(),
                 QStringLiteral("Windrake. Version ") + QString::fromLatin1(windrake::kVersion) +
                     QStringLiteral(". Copyright \u00a9 2026 the Windrake developers. Written for anglers by the "
                                    "Windrake project. ") +
                     box.Comments->text());
    }

    // The application's icon, shown by the window, which has none of its own.
    void programIcon() {
        const QIcon icon = QApplication::windowIcon();
        QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(16, 16), QSize(32, 32)}));
        QVERIFY(form_->windowIcon().cacheKey() == icon.cacheKey());
        for (const QSize& size : icon.availableSizes()) {
            const QImage image = icon.pixmap(size).toImage();
            QVERIFY(image.hasAlphaChannel());
            QCOMPARE(qAlpha(image.pixel(size.width() - 1, size.height() - 1)), 0);
        }
    }
};

WINDRAKE_UI_TEST_MAIN(WindowMenuTest)

#include "window_menu_test.moc"
