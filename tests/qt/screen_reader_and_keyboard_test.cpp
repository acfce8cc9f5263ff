// The main window for someone who works it by keyboard alone or hears it
// through a screen reader: what Calculate announces, letters typed with Alt,
// the drop-down's value, the first arrow key in a list, and focus cues that
// can be seen in a light and in a dark palette (read from grabbed pixels).

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>

#include "modal_boxes.h"
#include "qt/contrast.h"
#include "qt/list_box.h"
#include "qt/main_form.h"
#include "ui_test_main.h"
#include "watched_window.h"

using windrake::qt::ContrastRatio;
using windrake::qt::kNonTextContrast;
using windrake::qt::ListBox;
using windrake::qt::TForm1;
using windrake::qt::testing::ModalBoxWatcher;

namespace {

constexpr int kEnglish = 0;
constexpr int kDanish = 1;

// A dark desktop theme: light text on dark ground, a mid-blue selection.
QPalette DarkPalette() {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// How many pixels of a rectangle's edge stand out from a colour by 3:1.
int StandOut(const QImage& image, const QRect& rect, const QColor& against) {
    int count = 0;
    const auto check = [&](int x, int y) {
        if (image.rect().contains(x, y) &&
            ContrastRatio(QColor(image.pixel(x, y)), against) >= kNonTextContrast) {
            ++count;
        }
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        check(x, rect.top());
        check(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        check(rect.left(), y);
        check(rect.right(), y);
    }
    return count;
}

// The notification that a screen reader speaks as it appears, if the window
// has one showing.
QAccessibleInterface* ShownNotification(QWidget* window) {
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; i < form->childCount(); ++i) {
        QAccessibleInterface* child = form->child(i);
        if (child != nullptr && child->role() == QAccessible::Notification && !child->state().invisible) {
            return child;
        }
    }
    return nullptr;
}

// Counts the times a widget is shown.
class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) ++shows;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

class ScreenReaderAndKeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    std::unique_ptr<ModalBoxWatcher> boxes_;

    void ChooseLanguage(int index) {
        form_->cbLanguage->setFocus();
        QTest::keyClick(form_->cbLanguage, Qt::Key_Home);
        for (int i = 0; i < index; ++i) QTest::keyClick(form_->cbLanguage, Qt::Key_Down);
        QCOMPARE(form_->cbLanguage->currentIndex(), index);
    }

    // The focus moved as a keyboard user moves it, so that the style shows
    // its focus cues: Tab from the control before.
    void TabInto(QWidget* control) {
        for (int i = 0; i < 8 && QApplication::focusWidget() != control; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), control);
    }

private slots:
    void init() { QVERIFY(windrake::qt::testing::OpenWatched(boxes_, form_)); }

    void cleanup() {
        windrake::qt::testing::CloseWatched(boxes_, form_);
        QApplication::setPalette(QPalette());
    }

    // Enter where the user typed: the rows are announced as a notification
    // that shows anew at each Calculate, in the window's language, and the
    // focus stays in the edit.
    void calculateIsAnnounced_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("announced");
        QTest::newRow("English") << kEnglish << QStringLiteral("30 rows");
        QTest::newRow("Danish") << kDanish << QStringLiteral("30 r\u00e6kker");
    }

    void calculateIsAnnounced() {
        QFETCH(int, language);
        QFETCH(QString, announced);
        ChooseLanguage(language);
        form_->edDiameter->setFocus();
        QTest::keyClick(form_->edDiameter, Qt::Key_Return);
        QCOMPARE(form_->lbMain->count(), 30);
        QAccessibleInterface* notification = ShownNotification(form_.get());
        QVERIFY(notification != nullptr);
        QCOMPARE(notification->text(QAccessible::Name), announced);
        QCOMPARE(QApplication::focusWidget(), form_->edDiameter);

        ShowCounter counter;
        notification->object()->installEventFilter(&counter);
        QTest::keyClick(form_->edDiameter, Qt::Key_Return);
        QCOMPARE(counter.shows, 1);
        QCOMPARE(QApplication::focusWidget(), form_->edDiameter);
    }

    // A text that does not parse announces nothing: the message box speaks.
    void noAnnouncementForAnError() {
        form_->edDiameter->setText(QStringLiteral("x"));
        QTest::keyClick(form_->edDiameter, Qt::Key_Return);
        QCOMPARE(boxes_->Seen().size(), std::size_t{1});
        QVERIFY(ShownNotification(form_.get()) == nullptr);
    }

    // Alt with a letter or digit that no access key of the current language
    // takes changes nothing, wherever the focus is: not an edit's text, not
    // the rows, not the language. Ctrl+Alt (AltGr on Windows layouts) still
    // types its character.
    void altLettersTypeNothing_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("letter");
        for (const char* focus : {"edKapacitet", "edDiameter", "lbMain", "cbLanguage"}) {
            // Each language's Calculate key in the other language, a letter
            // no language uses, and a digit that starts every row.
            QTest::addRow("English, %s, Alt+B", focus) << kEnglish << focus << "b";
            QTest::addRow("Danish, %s, Alt+C", focus) << kDanish << focus << "c";
            QTest::addRow("English, %s, Alt+Q", focus) << kEnglish << focus << "q";
            QTest::addRow("English, %s, Alt+D", focus) << kEnglish << focus << "d";
            QTest::addRow("Danish, %s, Alt+0", focus) << kDanish << focus << "0";
        }
    }

    void altLettersTypeNothing() {
        QFETCH(int, language);
        QFETCH(QString, focus);
        QFETCH(QString, letter);
        ChooseLanguage(language);
        form_->edKapacitet->setText(QStringLiteral("100"));
        form_->edDiameter->setText(QStringLiteral("0.40"));
        QTest::keyClick(form_->edDiameter, Qt::Key_Return);
        auto* control = form_->findChild<QWidget*>(focus);
        control->setFocus();

        const Qt::Key key = letter.front().isDigit() ? Qt::Key(Qt::Key_0 + letter.front().digitValue())
                                                       : Qt::Key(Qt::Key_A + letter.front().toLatin1() - 'a');
        QTest::sendKeyEvent(QTest::Click, control, key, letter, Qt::AltModifier);
        QTest::qWait(50);
        QCOMPARE(form_->edKapacitet->text(), QStringLiteral("100"));
        QCOMPARE(form_->edDiameter->text(), QStringLiteral("0.40"));
        QCOMPARE(form_->lbMain->count(), 30);
        QCOMPARE(form_->lbMain->SelectedIndex(), -1);
        QCOMPARE(form_->lbDetail->count(), 0);
        QCOMPARE(form_->cbLanguage->currentIndex(), language);
        QVERIFY(form_->isVisible());
    }

    void altGrStillTypes() {
        form_->edDiameter->setFocus();
        form_->edDiameter->selectAll();
        QTest::sendKeyEvent(QTest::Click, form_->edDiameter, Qt::Key_E, QStringLiteral("\u20ac"),
                            Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(form_->edDiameter->text(), QStringLiteral("\u20ac"));
    }

    // Qt's drop-down has no value for a screen reader: its description says
    // the chosen language, from the start and after each choice, and a
    // choice made with the focus on it is announced.
    void dropDownValueIsSpoken() {
        QCOMPARE(form_->cbLanguage->accessibleDescription(), QStringLiteral("English"));
        ChooseLanguage(kDanish);
        QCOMPARE(form_->cbLanguage->accessibleDescription(), QStringLiteral("Dansk"));
        QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(form_->cbLanguage);
        QCOMPARE(combo->text(QAccessible::Description), QStringLiteral("Dansk"));
        QAccessibleInterface* notification = ShownNotification(form_.get());
        QVERIFY(notification != nullptr);
        QCOMPARE(notification->text(QAccessible::Name), QStringLiteral("Dansk"));
    }

    // Tab into a list whose rows nothing selects: the first Down selects
    // the first row, as in a Windows list box, and fills the detail; the
    // next goes on to the second.
    void firstDownSelectsTheFirstRow_data() {
        QTest::addColumn<QString>("list");
        QTest::newRow("main") << "lbMain";
        QTest::newRow("detail") << "lbDetail";
    }

    void firstDownSelectsTheFirstRow() {
        QFETCH(QString, list);
        QTest::keyClick(form_->edKapacitet, Qt::Key_Return);
        if (list == QLatin1String("lbDetail")) {
            form_->lbMain->setFocus();
            QTest::keyClick(form_->lbMain, Qt::Key_End);
            QCOMPARE(form_->lbDetail->count(), 11);
        }
        auto* box = form_->findChild<ListBox*>(list);
        form_->btnClose->setFocus();
        TabInto(box);
        QCOMPARE(box->SelectedIndex(), -1);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->SelectedIndex(), 0);
        if (box == form_->lbMain) QCOMPARE(form_->lbDetail->item(0)->text(), QStringLiteral("0.01\t160000"));
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->SelectedIndex(), 1);
    }

    // Light and dark: the list with the focus is told apart from the other
    // by its selected row, at 3:1 or more, while the other still shows its
    // selection; an empty list's focus rectangle and a focused button's cue
    // stand out at 3:1 or more; Calculate as the default button looks other
    // than Calculate with the focus.
    void focusCuesCanBeSeen_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void focusCuesCanBeSeen() {
        QFETCH(bool, dark);
        if (dark) QApplication::setPalette(DarkPalette());
        const QColor base = form_->lbMain->palette().color(QPalette::Base);

        // An empty list entered by Tab.
        form_->btnClose->setFocus();
        TabInto(form_->lbMain);
        const QImage empty = form_->lbMain->viewport()->grab().toImage();
        const QRect firstRow(0, 0, form_->lbMain->viewport()->width(), 13);
        QVERIFY2(StandOut(empty, firstRow, base) >= firstRow.width(),
                 "the empty list's focus rectangle hardly shows");

        // Both lists with a selected row, the focus in the main one.
        QTest::keyClick(form_->lbMain, Qt::Key_Return);
        QTest::keyClick(form_->lbMain, Qt::Key_Down);
        QTest::keyClick(form_->lbMain, Qt::Key_Down);
        form_->lbDetail->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
        QCOMPARE(form_->lbMain->SelectedIndex(), 1);
        const auto rowInside = [](ListBox* list, int row) {
            const QImage image = list->viewport()->grab().toImage();
            const QRect rect = list->visualItemRect(list->item(row));
            return QColor(image.pixel(rect.right() - 3, rect.center().y()));
        };
        const QColor focusedRow = rowInside(form_->lbMain, 1);
        const QColor otherRow = rowInside(form_->lbDetail, 1);
        QVERIFY2(ContrastRatio(focusedRow, otherRow) >= kNonTextContrast,
                 qPrintable(QStringLiteral("selected rows %1 and %2").arg(focusedRow.name(), otherRow.name())));
        const QImage detail = form_->lbDetail->viewport()->grab().toImage();
        const QRect detailRow = form_->lbDetail->visualItemRect(form_->lbDetail->item(1));
        QVERIFY2(StandOut(detail, detailRow, base) >= detailRow.width(),
                 "the list without the focus no longer shows its selection");

        // Calculate as the default button, then with the focus.
        form_->edKapacitet->setFocus(Qt::TabFocusReason);
        const QImage asDefault = form_->btnCalculate->grab().toImage();
        TabInto(form_->btnCalculate);
        const QImage focused = form_->btnCalculate->grab().toImage();
        QCOMPARE(focused.size(), asDefault.size());
        const QColor face = form_->btnCalculate->palette().color(QPalette::Button);
        int cue = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                const QColor seen(focused.pixel(x, y));
                if (focused.pixel(x, y) != asDefault.pixel(x, y) && ContrastRatio(seen, face) >= kNonTextContrast) {
                    ++cue;
                }
            }
        }
        QVERIFY2(cue >= focused.width(), "a focused button looks like the default button");
    }
};

WINDRAKE_UI_TEST_MAIN(ScreenReaderAndKeyboardTest)

#include "screen_reader_and_keyboard_test.moc"
