// The main window driven as a user drives it: mouse clicks, keys and the
// message boxes that come up, read and closed by the test.

#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <array>
#include <memory>
#include <string>

#include "caption_neighbours.h"
#include "modal_boxes.h"
#include "languages/language_table.h"
#include "qt/ansi_text.h"
#include "qt/dialog_units.h"
#include "qt/list_box.h"
#include "qt/tab_stop_delegate.h"
#include "qt/main_form.h"
#include "qt/error_reports.h"
#include "tests/start_up_table.h"
#include "ui_test_main.h"
#include "watched_window.h"

using windrake::qt::ListBox;
using windrake::qt::TForm1;
using windrake::qt::testing::ModalBoxWatcher;
using windrake::qt::testing::SeenBox;

namespace {

constexpr int kEnglish = 0;
constexpr int kDanish = 1;

const char* const kEnglishError = "Error in the diameter or capacity value!";
const char* const kDanishError = "Fejl i diameter eller kapacitet!";

QString Row(const char* label, const char* capacity) {
    return QString::fromLatin1(label) + QLatin1Char('\t') + QString::fromLatin1(capacity);
}

QStringList Rows(const QListWidget& list) {
    QStringList rows;
    for (int i = 0; i < list.count(); ++i) rows << list.item(i)->text();
    return rows;
}

QStringList RowsOf(std::initializer_list<std::pair<const char*, const char*>> rows) {
    QStringList result;
    for (const auto& [label, capacity] : rows) result << Row(label, capacity);
    return result;
}

// Capacity 100 m of 0.40 mm line, the texts the window starts with.
const QStringList kStartUpTable = [] {
    QStringList rows;
    for (const std::string& line : windrake::testing::StartUpLines()) rows << QString::fromStdString(line);
    return rows;
}();

const QStringList kDetailOf040 = RowsOf({{"0.35", "130"}, {"0.36", "123"}, {"0.37", "116"},
                                         {"0.38", "110"}, {"0.39", "105"}, {"0.40", "100"},
                                         {"0.41", "95"},  {"0.42", "90"},  {"0.43", "86"},
                                         {"0.44", "82"},  {"0.45", "79"}});

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    std::unique_ptr<ModalBoxWatcher> boxes_;

    void Type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            QTest::keyClicks(edit, text);
        }
        QCOMPARE(edit->text(), text);
    }

    void Calculate() { QTest::mouseClick(form_->btnCalculate, Qt::LeftButton); }

    void ClickRow(ListBox* list, int row) {
        QListWidgetItem* item = list->item(row);
        QVERIFY(item != nullptr);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }

    // As the user picks it: with the keyboard on the drop-down, from the
    // first item down to it.
    void ChooseLanguage(int index) {
        form_->cbLanguage->setFocus();
        QTest::keyClick(form_->cbLanguage, Qt::Key_Home);
        for (int i = 0; i < index; ++i) QTest::keyClick(form_->cbLanguage, Qt::Key_Down);
        QCOMPARE(form_->cbLanguage->currentIndex(), index);
    }

    void ExpectOneBox(const QString& caption, const QString& text, QMessageBox::Icon icon,
                      const QWidget* owner) {
        QCOMPARE(boxes_->Seen().size(), std::size_t{1});
        const SeenBox& box = boxes_->Seen().front();
        QCOMPARE(box.caption, caption);
        QCOMPARE(box.text, text);
        QCOMPARE(box.icon, icon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.buttonCount, qsizetype{1});
        QCOMPARE(box.owner, owner);
        QVERIFY(box.modal);
    }

    // The message of a calculation that cannot parse its texts, in the
    // window's current language.
    QString ErrorTextShown() {
        const QString capacity = form_->edKapacitet->text();
        Type(form_->edKapacitet, QStringLiteral("x"));
        boxes_->Forget();
        Calculate();
        const QString text = boxes_->Seen().empty() ? QString() : boxes_->Seen().front().text;
        boxes_->Forget();
        form_->edKapacitet->setText(capacity);
        return text;
    }

private slots:
    void init() { QVERIFY(windrake::qt::testing::OpenWatched(boxes_, form_)); }
    void cleanup() { windrake::qt::testing::CloseWatched(boxes_, form_); }

    void windowIsAFixedNormalWindow() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Windrake"));
        QCOMPARE(form_->size(), QSize(328, 262));
        QCOMPARE(form_->minimumSize(), QSize(328, 262));
        QCOMPARE(form_->maximumSize(), QSize(328, 262));
        const Qt::WindowFlags flags = form_->windowFlags();
        QCOMPARE(form_->windowType(), Qt::Window);  // listed in the taskbar, not a dialog
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(form_->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(form_->font().pixelSize(), 11);
    }

    // Every control of the design table that has a place on the form, found
    // by its name, of its kind's class, at its place and size (a label's
    // width follows its caption).
    void controlsAsDesigned() {
        using windrake::window::ControlKind;
        const auto className = [](ControlKind kind) {
            switch (kind) {
                case ControlKind::Label: return "QLabel";
                case ControlKind::Edit: return "QLineEdit";
                case ControlKind::Button: return "QPushButton";
                case ControlKind::List: return "windrake::qt::ListBox";
                case ControlKind::Combo: return "QComboBox";
            }
            return "";
        };
        int placed = 0;
        for (const windrake::window::ControlDesign& design : windrake::window::kMainFormControls) {
            const QString name = QString::fromLatin1(design.name.data(), design.name.size());
            auto* control = form_->findChild<QWidget*>(name);
            if (!design.placed) {
                QVERIFY2(control == nullptr, qPrintable(name));
                continue;
            }
            ++placed;
            QVERIFY2(control != nullptr, qPrintable(name));
            QCOMPARE(QString::fromLatin1(control->metaObject()->className()),
                     QString::fromLatin1(className(design.kind)));
            QCOMPARE(control->pos(), QPoint(design.bounds.left, design.bounds.top));
            QCOMPARE(control->height(), design.bounds.height);
            if (design.kind != ControlKind::Label) QCOMPARE(control->width(), design.bounds.width);
        }
        QCOMPARE(placed, 12);
    }

    void tabOrderAndFirstFocus() {
        QList<QWidget*> expected;
        for (const windrake::window::Control control : windrake::window::kTabOrder) {
            const std::string_view name = windrake::window::ControlName(control);
            expected << form_->findChild<QWidget*>(QString::fromLatin1(name.data(), name.size()));
        }
        QCOMPARE(expected.size(), 7);
        QCOMPARE(expected.front(), form_->edKapacitet);
        QCOMPARE(QApplication::focusWidget(), expected.front());
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected[i]);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected.front());
    }

    // A third language is one more entry of the language table: its item in
    // the drop-down and its texts on the controls. Its texts, like everything
    // the behaviour and the window pass, are Windows-1252: "\xE6" is "æ",
    // and "\x80" is "€", which Latin-1 has not; typed text comes back the
    // same way, and a character the code page lacks as "?".
    void aThirdLanguageAndTextsOutsideAscii() {
        static const std::array<windrake::Language, 3> languages = [] {
            std::array<windrake::Language, 3> made{windrake::kLanguages[0], windrake::kLanguages[1],
                                                   windrake::kLanguages[1]};
            made[2].item = "F\xE6r\xF8sk";
            made[2].capacityCaption = "L\xE6ngd (m) \x80:";
            made[2].errorText = "\x93Villa\x94!";
            return made;
        }();
        form_ = std::make_unique<TForm1>(nullptr, languages);
        form_->show();
        QCOMPARE(form_->cbLanguage->count(), 3);
        QCOMPARE(form_->cbLanguage->itemText(2), QStringLiteral("F\u00e6r\u00f8sk"));
        form_->cbLanguage->setFocus();
        QTest::keyClick(form_->cbLanguage, Qt::Key_End);
        QCOMPARE(form_->cbLanguage->currentIndex(), 2);
        QCOMPARE(form_->lbCapacity->text(), QStringLiteral("L\u00e6ngd (m) \u20ac:"));
        QCOMPARE(form_->lbCapacity->width(),
                 form_->lbCapacity->fontMetrics().horizontalAdvance(form_->lbCapacity->text()));
        QCOMPARE(ErrorTextShown(), QStringLiteral("\u201cVilla\u201d!"));

        form_->SetText(windrake::window::Control::edKapacitet, "\xE6\x80");
        QCOMPARE(form_->edKapacitet->text(), QStringLiteral("\u00e6\u20ac"));
        // Typed as a keyboard of that language types them: key events with
        // their text.
        form_->edDiameter->selectAll();
        for (const QChar typed : QStringLiteral("\u00e6\u20ac\u0142")) {
            QTest::sendKeyEvent(QTest::Click, form_->edDiameter, Qt::Key_unknown, QString(typed),
                                Qt::NoModifier);
        }
        QCOMPARE(form_->Text(windrake::window::Control::edDiameter), std::string("\xE6\x80?"));
    }

    // Typing at once replaces the capacity, as after a Tab into the edit.
    void startsWithTheCapacityTextSelected() {
        QCOMPARE(QApplication::focusWidget(), form_->edKapacitet);
        QCOMPARE(form_->edKapacitet->selectedText(), QStringLiteral("100"));
        QTest::keyClicks(form_->edKapacitet, QStringLiteral("250"));
        QCOMPARE(form_->edKapacitet->text(), QStringLiteral("250"));
    }

    // A pasted text far beyond 32,767 characters reaches the parser whole:
    // cut, these leading zeros would leave a diameter of 0.
    void longPastedTextsArriveWhole() {
        const QString diameter = QString(40000, QLatin1Char('0')) + QStringLiteral("0.40");
        QApplication::clipboard()->setText(diameter);
        form_->edDiameter->selectAll();
        form_->edDiameter->paste();
        QCOMPARE(form_->edDiameter->text().size(), diameter.size());
        Calculate();
        QCOMPARE(Rows(*form_->lbMain), kStartUpTable);
    }

    // A Windows list shows its focus even with no rows to select, once the
    // keyboard has moved it there.
    void emptyListShowsItsFocus() {
        form_->btnClose->setFocus();
        const QImage unfocused = form_->lbMain->grab().toImage();
        QTest::keyClick(form_->btnClose, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->lbMain);
        QCOMPARE(form_->lbMain->count(), 0);
        QVERIFY(form_->lbMain->grab().toImage() != unfocused);
    }

    // Nothing stored: the parameters' start values.
    void startsWithDefaultsAndEmptyLists() {
        QCOMPARE(form_->edKapacitet->text(), QStringLiteral("100"));
        QCOMPARE(form_->edDiameter->text(), QStringLiteral("0.40"));
        QCOMPARE(form_->lbMain->count(), 0);
        QCOMPARE(form_->lbDetail->count(), 0);
        QCOMPARE(form_->cbLanguage->currentIndex(), 0);
        // Each language by its own name, in the table's order: English
        // first and Danish second.
        QCOMPARE(form_->cbLanguage->itemText(0), QStringLiteral("English"));
        QCOMPARE(form_->cbLanguage->itemText(1), QStringLiteral("Dansk"));
        QCOMPARE(form_->cbLanguage->count(), static_cast<int>(windrake::kLanguages.size()));
        for (int i = 0; i < form_->cbLanguage->count(); ++i) {
            QCOMPARE(form_->cbLanguage->itemText(i),
                     windrake::qt::FromAnsi(windrake::kLanguages[static_cast<std::size_t>(i)].item));
        }
        QVERIFY(!form_->cbLanguage->isEditable());
    }

    // Each language's captions, by the user's choice, from the last back to
    // the first.
    void userChoiceSwitchesEveryText() {
        for (int i = static_cast<int>(windrake::kLanguages.size()) - 1; i >= 0; --i) {
            const windrake::Language& language = windrake::kLanguages[static_cast<std::size_t>(i)];
            ChooseLanguage(i);
            QCOMPARE(form_->lbCapacity->text(), windrake::qt::FromAnsi(language.capacityCaption));
            QCOMPARE(form_->lbDiameter->text(), windrake::qt::FromAnsi(language.diameterCaption));
            QCOMPARE(form_->btnCalculate->text(), windrake::qt::FromAnsi(language.calculateCaption));
            QCOMPARE(form_->btnClose->text(), QStringLiteral("E&xit"));
            QCOMPARE(form_->lbDiamCapa1->text(), windrake::qt::FromAnsi(language.columnHeading));
            QCOMPARE(form_->lbLanguage->text(), windrake::qt::FromAnsi(language.languageCaption));
            QCOMPARE(ErrorTextShown(), windrake::qt::FromAnsi(language.errorText));
        }
        ChooseLanguage(kDanish);
        QCOMPARE(form_->lbCapacity->text(), QStringLiteral("Indtast linekapacitet (m):"));
        QCOMPARE(form_->lbDiamCapa2->text(), QStringLiteral("Diameter,Kapacitet"));
        QCOMPARE(form_->btnCalculate->text(), QStringLiteral("&Beregn"));
        QCOMPARE(ErrorTextShown(), QString::fromLatin1(kDanishError));
        ChooseLanguage(kEnglish);
        QCOMPARE(form_->lbCapacity->text(), QStringLiteral("Enter line capacity (m):"));
        QCOMPARE(form_->lbLanguage->text(), QStringLiteral("Language:"));
        QCOMPARE(ErrorTextShown(), QString::fromLatin1(kEnglishError));
    }

    // Only the user's choice raises the change event.
    void indexSetFromCodeKeepsTexts() {
        form_->cbLanguage->setCurrentIndex(kDanish);
        QCOMPARE(form_->lbCapacity->text(), QStringLiteral("Enter line capacity (m):"));
        QCOMPARE(ErrorTextShown(), QString::fromLatin1(kEnglishError));
    }

    void languageChangeLeavesListsAndEdits() {
        Calculate();
        ClickRow(form_->lbMain, 7);
        ChooseLanguage(kDanish);
        QCOMPARE(Rows(*form_->lbMain), kStartUpTable);
        QCOMPARE(Rows(*form_->lbDetail), kDetailOf040);
        QCOMPARE(form_->lbMain->SelectedIndex(), 7);
        QCOMPARE(form_->edKapacitet->text(), QStringLiteral("100"));
    }

    void captionsFitWithoutOverlap_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < windrake::kLanguages.size(); ++i) {
            QTest::newRow(std::string(windrake::kLanguages[i].tag).c_str()) << static_cast<int>(i);
        }
    }

    void captionsFitWithoutOverlap() {
        QFETCH(int, index);
        form_->cbLanguage->setCurrentIndex(index);
        form_->ApplyLanguage();
        for (const auto& n : windrake::qt::testing::CaptionNeighbours(*form_)) {
            const QFontMetrics metrics = n.label->fontMetrics();
            QVERIFY2(n.label->width() >= metrics.horizontalAdvance(n.label->text()),
                     qPrintable(n.label->text()));
            QVERIFY2(n.label->geometry().right() < n.limit, qPrintable(n.label->text()));
            QVERIFY2(metrics.height() <= n.label->height(), qPrintable(n.label->text()));
        }
        for (QPushButton* button : {form_->btnCalculate, form_->btnClose}) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QString shown = QString(button->text()).remove(QLatin1Char('&'));
            QVERIFY2(contents.width() >= button->fontMetrics().horizontalAdvance(shown),
                     qPrintable(shown));
        }
    }

    void calculateFillsTheMainTable() {
        // A click on the empty list selects nothing.
        QTest::mouseClick(form_->lbMain->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(form_->lbMain->SelectedIndex(), -1);
        Calculate();
        QCOMPARE(Rows(*form_->lbMain), kStartUpTable);
        QCOMPARE(form_->lbMain->SelectedIndex(), -1);
        QCOMPARE(form_->lbDetail->count(), 0);
        QVERIFY(boxes_->Seen().empty());
    }

    void calculateEmptiesTheDetailAndSelection() {
        Calculate();
        ClickRow(form_->lbMain, 7);
        QCOMPARE(form_->lbDetail->count(), 11);
        Calculate();
        QCOMPARE(Rows(*form_->lbMain), kStartUpTable);
        QCOMPARE(form_->lbMain->SelectedIndex(), -1);
        QCOMPARE(form_->lbDetail->count(), 0);
    }

    // The detail follows the texts at the click, the main table those of the
    // last Calculate.
    void detailFollowsTheTextsAtTheClick() {
        Calculate();
        Type(form_->edKapacitet, QStringLiteral("200"));
        ClickRow(form_->lbMain, 7);
        QCOMPARE(Rows(*form_->lbDetail),
                 RowsOf({{"0.35", "261"}, {"0.36", "246"}, {"0.37", "233"}, {"0.38", "221"},
                         {"0.39", "210"}, {"0.40", "200"}, {"0.41", "190"}, {"0.42", "181"},
                         {"0.43", "173"}, {"0.44", "165"}, {"0.45", "158"}}));
        QCOMPARE(Rows(*form_->lbMain), kStartUpTable);
        // Clicking the row that is already selected takes the texts again.
        Type(form_->edKapacitet, QStringLiteral("100"));
        ClickRow(form_->lbMain, 7);
        QCOMPARE(Rows(*form_->lbDetail), kDetailOf040);
    }

    void arrowKeysSelectRowsToo() {
        Calculate();
        ClickRow(form_->lbMain, 7);
        QTest::keyClick(form_->lbMain, Qt::Key_Down);
        QCOMPARE(form_->lbMain->SelectedIndex(), 8);
        QCOMPARE(form_->lbDetail->item(0)->text(), Row("0.40", "100"));
        QCOMPARE(form_->lbDetail->item(10)->text(), Row("0.50", "64"));
        QTest::keyClick(form_->lbMain, Qt::Key_Up);
        QTest::keyClick(form_->lbMain, Qt::Key_Up);
        QCOMPARE(Rows(*form_->lbDetail).first(), Row("0.30", "177"));
    }

    void detailListIsNotAnEventSource() {
        Calculate();
        ClickRow(form_->lbMain, 7);
        ClickRow(form_->lbDetail, 3);
        QCOMPARE(Rows(*form_->lbDetail), kDetailOf040);
        QCOMPARE(form_->lbDetail->SelectedIndex(), 3);
        QCOMPARE(form_->lbMain->SelectedIndex(), 7);
    }

    void textsThatDoNotParse_data() {
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        // Which texts fail, and the message in each language, are the shared
        // behaviour's (tests/window); here the box itself, the lists, the
        // edits and the focus.
        QTest::newRow("comma") << "100" << "0,40" << -1 << kEnglishError;
        QTest::newRow("both, one box") << "abc" << "def" << -1 << kEnglishError;
        QTest::newRow("Danish chosen") << "100" << "0,40" << kDanish << kDanishError;
    }

    void textsThatDoNotParse() {
        QFETCH(QString, capacity);
        QFETCH(QString, diameter);
        QFETCH(int, language);
        QFETCH(QString, message);
        if (language >= 0) ChooseLanguage(language);
        Calculate();
        ClickRow(form_->lbMain, 7);
        QCOMPARE(form_->lbDetail->count(), 11);
        Type(form_->edKapacitet, capacity);
        Type(form_->edDiameter, diameter);
        form_->edKapacitet->setFocus();
        QTest::keyClick(form_->edKapacitet, Qt::Key_Return);
        ExpectOneBox(QStringLiteral("Windrake"), message, QMessageBox::NoIcon, form_.get());
        QCOMPARE(form_->lbMain->count(), 0);
        QCOMPARE(form_->lbDetail->count(), 0);
        QCOMPARE(form_->edKapacitet->text(), capacity);
        QCOMPARE(form_->edDiameter->text(), diameter);
        // Without a choice the window keeps the language it started with.
        QCOMPARE(form_->cbLanguage->currentIndex(), language >= 0 ? language : kEnglish);
        QCOMPARE(form_->focusWidget(), form_->edKapacitet);
    }

    void rowClickWithTextsThatDoNotParse() {
        Calculate();
        ClickRow(form_->lbMain, 7);
        Type(form_->edDiameter, QStringLiteral("0,40"));
        boxes_->Forget();
        ClickRow(form_->lbMain, 3);
        ExpectOneBox(QStringLiteral("Windrake"), kEnglishError, QMessageBox::NoIcon, form_.get());
        QCOMPARE(form_->lbDetail->count(), 0);
        QCOMPARE(Rows(*form_->lbMain), kStartUpTable);
        QCOMPARE(form_->lbMain->SelectedIndex(), 3);
        QCOMPARE(form_->focusWidget(), form_->lbMain);
    }

    void clickWithNoRowSelectedOnlyEmptiesTheDetail() {
        Type(form_->edKapacitet, QStringLiteral("abc"));
        Type(form_->edDiameter, QStringLiteral("def"));
        QTest::mouseClick(form_->lbMain->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(boxes_->Seen().empty());

        Type(form_->edKapacitet, QStringLiteral("100"));
        Type(form_->edDiameter, QStringLiteral("0.40"));
        Calculate();
        ClickRow(form_->lbMain, 7);
        form_->lbMain->clearSelection();
        Type(form_->edKapacitet, QStringLiteral("abc"));
        Type(form_->edDiameter, QStringLiteral("def"));
        form_->lbMainClick();
        QVERIFY(boxes_->Seen().empty());
        QCOMPARE(form_->lbDetail->count(), 0);
        QCOMPARE(Rows(*form_->lbMain), kStartUpTable);
    }

    void arithmeticFaultsGetTheDefaultReport_data() {
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("message");
        QTest::newRow("capacity 1e18") << "1e18" << "0.40" << "Invalid floating point operation.";
        QTest::newRow("diameter 1e400") << "100" << "1e400" << "Floating point overflow.";
        // The capacity text is not read once the diameter fails.
        QTest::newRow("1e400 after a bad diameter") << "1e400" << "x" << kEnglishError;
    }

    void arithmeticFaultsGetTheDefaultReport() {
        QFETCH(QString, capacity);
        QFETCH(QString, diameter);
        QFETCH(QString, message);
        Calculate();
        Type(form_->edKapacitet, capacity);
        Type(form_->edDiameter, diameter);
        Calculate();
        if (message == QLatin1String(kEnglishError)) {
            ExpectOneBox(QStringLiteral("Windrake"), message, QMessageBox::NoIcon, form_.get());
        } else {
            ExpectOneBox(windrake::qt::ApplicationTitleText(), message, QMessageBox::Critical,
                         nullptr);
        }
        QCOMPARE(form_->lbMain->count(), 0);
        QCOMPARE(form_->lbDetail->count(), 0);
        QVERIFY(form_->isVisible());

        // The next calculation runs as after a fresh start.
        boxes_->Forget();
        Type(form_->edKapacitet, QStringLiteral("100"));
        Type(form_->edDiameter, QStringLiteral("0.40"));
        Calculate();
        QVERIFY(boxes_->Seen().empty());
        QCOMPARE(Rows(*form_->lbMain), kStartUpTable);
        ClickRow(form_->lbMain, 7);
        QCOMPARE(Rows(*form_->lbDetail), kDetailOf040);
    }

    void faultWhileFillingTheDetail() {
        Calculate();
        Type(form_->edKapacitet, QStringLiteral("1e18"));
        ClickRow(form_->lbMain, 0);
        ExpectOneBox(windrake::qt::ApplicationTitleText(), "Invalid floating point operation.",
                     QMessageBox::Critical, nullptr);
        QCOMPARE(form_->lbDetail->count(), 0);
        QCOMPARE(Rows(*form_->lbMain), kStartUpTable);
    }

    void enterPressesCalculate_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("capacity edit") << "edKapacitet";
        QTest::newRow("diameter edit") << "edDiameter";
        QTest::newRow("main list") << "lbMain";
        QTest::newRow("detail list") << "lbDetail";
        QTest::newRow("drop-down") << "cbLanguage";
        QTest::newRow("Calculate itself") << "btnCalculate";
    }

    void enterPressesCalculate() {
        QFETCH(QString, focus);
        auto* control = form_->findChild<QWidget*>(focus);
        control->setFocus();
        QCOMPARE(QApplication::focusWidget(), control);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            form_->lbMain->ClearItems();
            QTest::keyClick(control, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            QCOMPARE(Rows(*form_->lbMain), kStartUpTable);
        }
        QVERIFY(form_->isVisible());
    }

    void enterOnExitClosesTheWindow() {
        form_->btnClose->setFocus();
        QTest::keyClick(form_->btnClose, Qt::Key_Return);
        QVERIFY(!form_->isVisible());
        QCOMPARE(form_->lbMain->count(), 0);
    }

    void escapeClosesTheWindow_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("capacity edit") << "edKapacitet";
        QTest::newRow("main list") << "lbMain";
        QTest::newRow("Calculate") << "btnCalculate";
        QTest::newRow("drop-down") << "cbLanguage";
    }

    void escapeClosesTheWindow() {
        QFETCH(QString, focus);
        auto* control = form_->findChild<QWidget*>(focus);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        QVERIFY(!form_->isVisible());
    }

    void closeRoutes_data() {
        QTest::addColumn<int>("route");
        QTest::newRow("Exit button") << 0;
        QTest::newRow("title bar, Alt+F4, window menu") << 1;
    }

    void closeRoutes() {
        QFETCH(int, route);
        if (route == 0) {
            QTest::mouseClick(form_->btnClose, Qt::LeftButton);
        } else {
            // What the window system's close request delivers.
            QVERIFY(form_->close());
        }
        QVERIFY(!form_->isVisible());
    }

    void accelerators_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("calculateKey");
        QTest::addColumn<int>("otherLetter");
        QTest::newRow("English") << kEnglish << int(Qt::Key_C) << int(Qt::Key_B);
        QTest::newRow("Danish") << kDanish << int(Qt::Key_B) << int(Qt::Key_C);
    }

    void accelerators() {
        QFETCH(int, language);
        QFETCH(int, calculateKey);
        QFETCH(int, otherLetter);
        ChooseLanguage(language);
        form_->edDiameter->setFocus();

        QTest::keyClick(form_.get(), Qt::Key(otherLetter), Qt::AltModifier);
        QTest::qWait(200);
        QCOMPARE(form_->lbMain->count(), 0);

        QTest::keyClick(form_.get(), Qt::Key(calculateKey), Qt::AltModifier);
        QTRY_COMPARE(Rows(*form_->lbMain), kStartUpTable);

        QTest::keyClick(form_.get(), Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!form_->isVisible());
    }

    void listsLineUpTheirCapacities() {
        ListBox* list = form_->lbMain;
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!list->isSortingEnabled());
        Type(form_->edKapacitet, QStringLiteral("1000000"));
        Calculate();  // 0.05 gives 64000000, the widest row
        QCOMPARE(list->visualItemRect(list->item(0)).height(), 13);
        QVERIFY(!list->horizontalScrollBar()->isVisible());

        // Where the ink of each capacity starts: the first dark column after
        // a blank gap following the label. Every row puts it at the tab stop.
        const QImage image = list->viewport()->grab().toImage();
        const int tabStop = list->Delegate().TabStopPixels(list->font());
        for (int row = 0; row < 11; ++row) {
            const QRect rect = list->visualItemRect(list->item(row));
            const auto inked = [&](int x) {
                for (int y = rect.top(); y <= rect.bottom(); ++y) {
                    if (qGray(image.pixel(x, y)) < 128) return true;
                }
                return false;
            };
            int labelStart = -1;
            int capacityStart = -1;
            int blank = 0;
            for (int x = rect.left(); x <= rect.right() && capacityStart < 0; ++x) {
                if (!inked(x)) {
                    ++blank;
                    continue;
                }
                if (labelStart < 0) {
                    labelStart = x;
                } else if (blank >= 8) {
                    capacityStart = x;
                }
                blank = 0;
            }
            const QString text = list->item(row)->text();
            QVERIFY2(capacityStart > 0, qPrintable(text));
            QVERIFY2(qAbs(capacityStart - (labelStart + tabStop)) <= 2, qPrintable(text));
            QVERIFY2(capacityStart + list->fontMetrics().horizontalAdvance(text.section('\t', 1)) <
                         list->viewport()->width(),
                     qPrintable(text));
        }
    }

    void tabStopsInDialogUnits_data() {
        QTest::addColumn<int>("letterWidthSum");
        QTest::addColumn<int>("average");
        QTest::addColumn<int>("tabStop");
        // Letter widths adding up to the averages of common dialog fonts.
        QTest::newRow("average 6") << 6 * 52 << 6 << 45;
        QTest::newRow("average 7, half a pixel rounds up") << 7 * 52 << 7 << 53;
        QTest::newRow("rounded halves of a width") << 6 * 52 + 26 << 7 << 53;
        QTest::newRow("just below the half") << 6 * 52 + 25 << 6 << 45;
    }

    void tabStopsInDialogUnits() {
        QFETCH(int, letterWidthSum);
        QFETCH(int, average);
        QFETCH(int, tabStop);
        QCOMPARE(windrake::qt::AverageCharWidth(letterWidthSum), average);
        QCOMPARE(windrake::qt::DialogUnitsToPixels(30, average), tabStop);
    }
};

WINDRAKE_UI_TEST_MAIN(MainWindowTest)

#include "main_window_test.moc"
