// Errors that leave an event handler get the default report and the program
// goes on; an error that escapes everything gets the last-chance report.

#include <QEvent>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "calc/errors.h"
#include "calc/extended.h"
#include "modal_boxes.h"
#include "qt/error_reports.h"
#include "qt/program.h"
#include "ui_test_main.h"

using windrake::qt::testing::ModalBoxWatcher;
using windrake::qt::testing::SeenBox;

namespace {

// The report's caption: this program's file name, as the rule makes it.
const char* const kTitle = "ui_error_report_test";

using Thrower = std::function<void()>;

// A widget whose custom event runs a given action, as an event handler of
// the window would. (An error thrown through Qt's own input handling would be
// reported as well, but Qt's frames give up a little memory on the way.)
class HandlerWidget : public QWidget {
public:
    explicit HandlerWidget(Thrower action) : action_(std::move(action)) {}
    int handled = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            Run();
            return true;
        }
        return QWidget::event(event);
    }

private:
    void Run() {
        ++handled;
        action_();
    }
    Thrower action_;
};

void LoadControlWord(std::uint16_t word) { __asm__ volatile("fldcw %0" : : "m"(word)); }

}  // namespace

Q_DECLARE_METATYPE(Thrower)

class ErrorReportTest : public QObject {
    Q_OBJECT

    void ExpectReport(const ModalBoxWatcher& boxes, const QString& caption, const QString& text) {
        QCOMPARE(boxes.Seen().size(), std::size_t{1});
        const SeenBox& box = boxes.Seen().front();
        QCOMPARE(box.caption, caption);
        QCOMPARE(box.text, text);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.buttonCount, qsizetype{1});
        QCOMPARE(box.owner, nullptr);  // owned by the application
    }

private slots:
    void applicationTitleFromTheExecutable() {
        QCOMPARE(windrake::qt::ApplicationTitleText(), QString::fromLatin1(kTitle));
    }

    void handlerErrorIsReported_data() {
        QTest::addColumn<Thrower>("action");
        QTest::addColumn<QString>("text");
        QTest::newRow("arithmetic fault")
            << Thrower([] { throw windrake::EInvalidOp(); }) << "Invalid floating point operation.";
        QTest::newRow("conversion error")
            << Thrower([] { throw windrake::EConvertError::NotAnInteger("7 "); })
            << "'7 ' is not a valid integer value.";
        // A typed text in the message is in the program's code page.
        QTest::newRow("conversion error of a typed text outside ASCII")
            << Thrower([] { throw windrake::EConvertError::NotAnInteger("\xE6\x80"); })
            << QStringLiteral("'\u00e6\u20ac' is not a valid integer value.");
        QTest::newRow("message already ending in a full stop")
            << Thrower([] { throw windrake::Exception("Stop."); }) << "Stop.";
        QTest::newRow("message ending below the full stop")
            << Thrower([] { throw windrake::Exception("Really!"); }) << "Really!";
        QTest::newRow("empty message") << Thrower([] { throw windrake::Exception(""); }) << "";
        QTest::newRow("library error")
            << Thrower([] { throw std::runtime_error("disk full"); }) << "disk full.";
        QTest::newRow("not an exception") << Thrower([] { throw 42; }) << "Unknown error.";
    }

    // Delivered through the application object, as every event is.
    void handlerErrorIsReported() {
        QFETCH(Thrower, action);
        QFETCH(QString, text);
        ModalBoxWatcher boxes;
        HandlerWidget widget(action);
        QEvent event(QEvent::User);
        QVERIFY(!QCoreApplication::sendEvent(&widget, &event));
        ExpectReport(boxes, kTitle, text);
        QCOMPARE(widget.handled, 1);

        // The loop goes on: the next event is handled normally.
        boxes.Forget();
        QCoreApplication::postEvent(&widget, new QEvent(QEvent::User));
        QTRY_COMPARE(widget.handled, 2);
        QTRY_COMPARE(boxes.Seen().size(), std::size_t{1});
        QCOMPARE(boxes.Seen().front().text, text);
    }

    // A handler that leaves the floating-point unit in another state before it
    // fails does not disturb the computations after the report.
    void reportRestoresTheFloatingPointState() {
        ModalBoxWatcher boxes;
        HandlerWidget widget([] {
            LoadControlWord(0x0C7F);  // rounding toward zero
            throw windrake::EOverflow();
        });
        QCoreApplication::postEvent(&widget, new QEvent(QEvent::User));
        QTRY_COMPARE(widget.handled, 1);
        QTRY_COMPARE(boxes.Seen().size(), std::size_t{1});
        QCOMPARE(windrake::CurrentControlWord(), windrake::kDefaultControlWord);
    }

    void lastChanceReportEndsWithStatusOne() {
        ModalBoxWatcher boxes;
        const int status = windrake::qt::RunWithLastChanceReport([]() -> int {
            throw windrake::EOverflow();
        });
        QCOMPARE(status, 1);
        ExpectReport(boxes, "Application Error", "Floating point overflow.");
    }

    void programWithoutErrorKeepsItsStatus() {
        ModalBoxWatcher boxes;
        QCOMPARE(windrake::qt::RunWithLastChanceReport([] { return 0; }), 0);
        QVERIFY(boxes.Seen().empty());
    }
};

WINDRAKE_UI_TEST_MAIN(ErrorReportTest)

#include "error_report_test.moc"
