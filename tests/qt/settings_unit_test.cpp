// The settings unit's message boxes, shown as the toolkit's own once the
// program has connected the unit.

#include <QTest>

#include "modal_boxes.h"
#include "platform/win32_api.h"
#include "qt/settings_unit.h"
#include "ui_test_main.h"

using windrake::qt::testing::ModalBoxWatcher;

class SettingsUnitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { windrake::qt::ConnectSettingsUnit(); }

    void messageBoxes_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("caption");
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("shownCaption");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::newRow("no application name")
            << QByteArray("INI MANAGER ERROR: Use SetApplicationName(<name>) to set application name!")
            << QByteArray("INI MANAGER") << uint{MB_OK} << "INI MANAGER" << QMessageBox::NoIcon;
        QTest::newRow("registry key")
            << QByteArray("Unable to create key in registration database")
            << QByteArray("Error accessing REGEDIT") << uint{MB_OK} << "Error accessing REGEDIT"
            << QMessageBox::NoIcon;
        QTest::newRow("error icon") << QByteArray("<b>not markup</b>") << QByteArray("x")
                                    << uint{MB_OK | MB_ICONERROR} << "x" << QMessageBox::Critical;
        QTest::newRow("no caption") << QByteArray("text") << QByteArray() << uint{MB_OK} << "Error"
                                    << QMessageBox::NoIcon;
    }

    void messageBoxes() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, caption);
        QFETCH(uint, type);
        QFETCH(QString, shownCaption);
        QFETCH(QMessageBox::Icon, icon);
        ModalBoxWatcher boxes;
        const int answer =
            MessageBoxA(nullptr, text.constData(), caption.isNull() ? nullptr : caption.constData(), type);
        QCOMPARE(answer, IDOK);
        QCOMPARE(boxes.Seen().size(), std::size_t{1});
        const auto& box = boxes.Seen().front();
        QCOMPARE(box.caption, shownCaption);
        QCOMPARE(box.text, QString::fromLatin1(text));
        QCOMPARE(box.icon, icon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.buttonCount, qsizetype{1});
        QCOMPARE(box.owner, nullptr);
        QVERIFY(box.modal);
    }
};

WINDRAKE_UI_TEST_MAIN(SettingsUnitTest)

#include "settings_unit_test.moc"
