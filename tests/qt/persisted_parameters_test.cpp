// The language, capacity and diameter that survive from one run to the next:
// each test runs the program's life in turn (settings unit started, window
// created, driven, closed and destroyed, settings unit shut down) against a
// store of its own, and reads what another program would find there.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>
#include <optional>
#include <string>

#include "modal_boxes.h"
#include "shown_window.h"
#include "parameter_store.h"
#include "languages/language_table.h"
#include "qt/ansi_text.h"
#include "settings/IniMgr.h"
#include "qt/error_reports.h"
#include "qt/main_form.h"
#include "qt/window_menu.h"
#include "window/persisted_parameters.h"
#include "ui_test_main.h"

using windrake::qt::TForm1;
using windrake::qt::testing::ForgetStore;
using windrake::qt::testing::ModalBoxWatcher;
using windrake::qt::testing::ReadParameter;
using windrake::qt::testing::StoreDword;
using windrake::qt::testing::StoredValue;
using windrake::qt::testing::StoreFileText;
using windrake::qt::testing::StoreText;
namespace IniMgr = windrake::IniMgr;

namespace {

// Every way the window can be asked to close.
enum class CloseRoute { ExitButton, EscapeKey, WindowSystem, WindowMenu, CloseCommand };

// Values put into the store before the program starts. An absent field is
// not stored.
struct Stored {
    std::optional<std::uint32_t> language = {};
    std::optional<std::uint32_t> capacity = {};
    std::optional<const char*> diameter = {};
};

// What the window shows at start.
struct Shown {
    int languageIndex;
    QString capacity;
    QString diameter;
};

// What the user leaves in the window before closing it; an empty text or a
// language of -2 leaves that control untouched.
struct Typed {
    QString capacity = {};
    QString diameter = {};
    int language = -2;
};

// The three values in the store after the program has ended.
struct Saved {
    std::uint32_t language;
    std::uint32_t capacity;
    QString diameter;
};

const char* const kFourTenths = " 4.00000000000000E-0001";
const QString kEnglishCapacityCaption = QStringLiteral("Enter line capacity (m):");
const QString kDanishCapacityCaption = QStringLiteral("Indtast linekapacitet (m):");

void Put(const Stored& stored) {
    if (stored.language) StoreDword("Language", *stored.language);
    if (stored.capacity) StoreDword("Capacity", *stored.capacity);
    if (stored.diameter) StoreText("Diameter", *stored.diameter);
}

}  // namespace

Q_DECLARE_METATYPE(CloseRoute)

class PersistedParametersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    std::unique_ptr<ModalBoxWatcher> boxes_;

    // One start of the program, as main() and RunProgram make it.
    void StartProgram() {
        IniMgr::Start();
        form_ = std::make_unique<TForm1>();
        QVERIFY(windrake::qt::testing::ShowActive(*form_));
    }

    // The end of the program: the window is destroyed, then the settings
    // unit shuts down and writes.
    void EndProgram() {
        form_.reset();
        IniMgr::Shutdown();
    }

    void Restart() {
        EndProgram();
        StartProgram();
    }

    void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QCOMPARE(edit->text(), text);
    }

    void ChooseLanguage(int index) {
        form_->cbLanguage->setFocus();
        QTest::keyClick(form_->cbLanguage, Qt::Key_Home);
        for (int i = 0; i < index; ++i) QTest::keyClick(form_->cbLanguage, Qt::Key_Down);
        QCOMPARE(form_->cbLanguage->currentIndex(), index);
    }

    void Leave(const Typed& typed) {
        if (!typed.capacity.isNull()) Type(form_->edKapacitet, typed.capacity);
        if (!typed.diameter.isNull()) Type(form_->edDiameter, typed.diameter);
        if (typed.language != -2) ChooseLanguage(typed.language);
    }

    // Asks the window to close; the caller checks whether it did.
    void Close(CloseRoute route) {
        switch (route) {
            case CloseRoute::ExitButton:
                QTest::mouseClick(form_->btnClose, Qt::LeftButton);
                break;
            case CloseRoute::EscapeKey:
                form_->edKapacitet->setFocus();
                QTest::keyClick(form_->edKapacitet, Qt::Key_Escape);
                break;
            case CloseRoute::WindowSystem:
                // The title bar's close button and Alt+F4 arrive as this.
                form_->windowHandle()->close();
                break;
            case CloseRoute::WindowMenu: {
                // Its key belongs to the active window.
                form_->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(form_.get()));
                QTest::keySequence(form_.get(), windrake::qt::WindowMenu::OpeningKey());
                QMenu* menu = form_->SystemMenu().OpenMenu();
                QVERIFY(menu != nullptr);
                QTest::keyClick(menu, Qt::Key_C);
                break;
            }
            case CloseRoute::CloseCommand:
                form_->WindowMenuCommand(windrake::qt::kCloseCommand);
                break;
        }
        // The window menu's command comes once the menu has gone.
        QTest::qWait(50);
    }

    void ExpectShown(const Shown& shown) {
        QCOMPARE(form_->cbLanguage->currentIndex(), shown.languageIndex);
        QCOMPARE(form_->edKapacitet->text(), shown.capacity);
        QCOMPARE(form_->edDiameter->text(), shown.diameter);
        QCOMPARE(form_->lbCapacity->text(),
                 shown.languageIndex == 1 ? kDanishCapacityCaption : kEnglishCapacityCaption);
        QCOMPARE(form_->btnClose->text(), QStringLiteral("E&xit"));
        QVERIFY(!form_->lbLanguage->text().isEmpty());
        const auto entries = form_->SystemMenu().Entries();
        QVERIFY(!entries.empty());
        QCOMPARE(entries.back().text, QStringLiteral("&About Windrake..."));
        QVERIFY(boxes_->Seen().empty());
    }

    void ExpectSaved(const Saved& saved) {
        const std::optional<StoredValue> language = ReadParameter("Language");
        const std::optional<StoredValue> capacity = ReadParameter("Capacity");
        const std::optional<StoredValue> diameter = ReadParameter("Diameter");
        QVERIFY(language && capacity && diameter);
        QCOMPARE(language->type, REG_DWORD);
        QCOMPARE(language->dword, saved.language);
        QCOMPARE(capacity->type, REG_DWORD);
        QCOMPARE(capacity->dword, saved.capacity);
        QCOMPARE(diameter->type, REG_SZ);
        QCOMPARE(QString::fromStdString(diameter->text), saved.diameter);
    }

private slots:
    void init() {
        ForgetStore();
        boxes_ = std::make_unique<ModalBoxWatcher>();
    }

    void cleanup() {
        form_.reset();
        IniMgr::Shutdown();
        boxes_.reset();
    }

    // Nothing is written at start or while the window is open; the end of
    // the program writes the three values, in declaration order.
    void firstRunThenRestart() {
        StartProgram();
        ExpectShown({0, "100", "0.40"});
        Type(form_->edKapacitet, "100");
        Close(CloseRoute::ExitButton);
        QVERIFY(!form_->isVisible());
        QVERIFY(StoreFileText().empty());
        form_.reset();
        QVERIFY(StoreFileText().empty());
        IniMgr::Shutdown();
        ExpectSaved({0, 100, kFourTenths});
        const std::string file = StoreFileText();
        const auto language = file.find("\"Language\"=dword:00000000");
        const auto capacity = file.find("\"Capacity\"=dword:00000064");
        const auto diameter = file.find("\"Diameter\"=\" 4.00000000000000E-0001\"");
        QVERIFY2(language < capacity && capacity < diameter && diameter != std::string::npos,
                 file.c_str());
        QVERIFY(file.find("[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake\\Parameters]") !=
                std::string::npos);

        StartProgram();
        ExpectShown({0, "100", "0.40"});
    }

    // Each stored index opens its language of the table; one beyond the
    // table opens English with no item chosen.
    void storedLanguageOpensIt_data() {
        QTest::addColumn<std::uint32_t>("stored");
        QTest::addColumn<int>("shown");
        const auto count = static_cast<std::uint32_t>(windrake::kLanguages.size());
        for (std::uint32_t i = 0; i < count; ++i) {
            QTest::newRow(std::string(windrake::kLanguages[i].tag).c_str()) << i << static_cast<int>(i);
        }
        QTest::newRow("beyond the table") << count << -1;
    }

    void storedLanguageOpensIt() {
        QFETCH(std::uint32_t, stored);
        QFETCH(int, shown);
        Put({stored});
        StartProgram();
        QCOMPARE(form_->cbLanguage->count(), static_cast<int>(windrake::kLanguages.size()));
        QCOMPARE(form_->cbLanguage->currentIndex(), shown);
        const windrake::Language& language = windrake::LanguageAt(windrake::kLanguages, shown);
        QCOMPARE(form_->lbCapacity->text(), windrake::qt::FromAnsi(language.capacityCaption));
        QCOMPARE(form_->btnCalculate->text(), windrake::qt::FromAnsi(language.calculateCaption));
    }

    // What each stored value shows and what each typed text stores is the
    // shared behaviour's (tests/window); here every route by which the Qt
    // window closes, and the store's own file.

    void everyCloseRouteStoresTheSameValues_data() {
        QTest::addColumn<CloseRoute>("route");
        QTest::newRow("Exit") << CloseRoute::ExitButton;
        QTest::newRow("Escape") << CloseRoute::EscapeKey;
        QTest::newRow("title bar or Alt+F4") << CloseRoute::WindowSystem;
        QTest::newRow("Close on the window menu") << CloseRoute::WindowMenu;
        QTest::newRow("close command") << CloseRoute::CloseCommand;
    }

    void everyCloseRouteStoresTheSameValues() {
        QFETCH(CloseRoute, route);
        StartProgram();
        Leave({"250", "0.3", 1});
        Close(route);
        QTRY_VERIFY(!form_->isVisible());
        QCOMPARE(windrake::window::ParamLanguage, 1);
        QCOMPARE(windrake::window::ParamCapacity, 250);
        QCOMPARE(windrake::window::ParamDiameter, 0.3);
        EndProgram();
        ExpectSaved({1, 250, " 3.00000000000000E-0001"});
    }

    // The overflow is reported and holds the close until the text is mended;
    // the language is already taken by then, the other two are not.
    void diameterBeyondADoubleHoldsTheWindowOpen_data() { everyCloseRouteStoresTheSameValues_data(); }

    void diameterBeyondADoubleHoldsTheWindowOpen() {
        QFETCH(CloseRoute, route);
        Put({0u, 120u, " 2.50000000000000E-0001"});
        StartProgram();
        Leave({"300", "1e400", 1});
        Close(route);
        QTRY_COMPARE(boxes_->Seen().size(), std::size_t{1});
        const auto& box = boxes_->Seen().front();
        QCOMPARE(box.caption, windrake::qt::ApplicationTitleText());
        QCOMPARE(box.text, QStringLiteral("Floating point overflow."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(form_->isVisible());
        QCOMPARE(windrake::window::ParamLanguage, 1);
        QCOMPARE(windrake::window::ParamCapacity, 120);
        QCOMPARE(windrake::window::ParamDiameter, 0.25);

        // A second attempt meets the same fault.
        boxes_->Forget();
        Close(route);
        QTRY_COMPARE(boxes_->Seen().size(), std::size_t{1});
        QVERIFY(form_->isVisible());

        boxes_->Forget();
        Type(form_->edDiameter, "0.5");
        Close(route);
        QTRY_VERIFY(!form_->isVisible());
        QVERIFY(boxes_->Seen().empty());
        EndProgram();
        ExpectSaved({1, 300, " 5.00000000000000E-0001"});
    }

    // A program that never reaches its end (killed) writes nothing; here
    // the end is simply not run.
    void nothingWrittenBeforeTheEnd() {
        Put({0u, 120u, " 2.50000000000000E-0001"});
        const std::string before = StoreFileText();
        StartProgram();
        Leave({"250", "0.3", 1});
        Close(CloseRoute::ExitButton);
        QVERIFY(!form_->isVisible());
        form_.reset();
        QCOMPARE(StoreFileText(), before);
    }
};

WINDRAKE_UI_TEST_MAIN(PersistedParametersTest)

#include "persisted_parameters_test.moc"
