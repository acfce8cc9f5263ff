// The window and the About box drawn at the screen scale in QT_SCALE_FACTOR
// (the test runs at 2 and at 1.5; WINDRAKE_TEST_SCALE names the one it must
// find in force): nothing is cut off. A label's text is drawn and compared
// with the same text drawn with room to spare, pixel for pixel; the other
// controls' texts are measured against the room their style gives them.

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "caption_neighbours.h"
#include "languages/language_table.h"
#include "qt/about_box.h"
#include "qt/list_box.h"
#include "qt/main_form.h"
#include "ui_test_main.h"

using windrake::qt::ListBox;
using windrake::qt::TAboutBox;
using windrake::qt::TForm1;

namespace {

double ExpectedScale() {
    const char* asked = std::getenv("WINDRAKE_TEST_SCALE");
    return asked != nullptr ? std::atof(asked) : 1.0;
}

// The widget alone drawn on white at the screen's scale.
QImage Drawn(QWidget* widget) {
    const qreal ratio = widget->devicePixelRatioF();
    QImage image(widget->size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The box around every pixel that is not white, in device pixels.
QRect Ink(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The ink of a label as shown, and of the same text given room to spare.
void ExpectWhole(QLabel* label) {
    QLabel roomy;
    roomy.setFont(label->font());
    roomy.setAlignment(label->alignment());
    roomy.setText(label->text());
    roomy.resize(label->width() + 40, label->height() + 20);
    roomy.setAttribute(Qt::WA_DontShowOnScreen);
    roomy.show();
    const QRect shown = Ink(Drawn(label));
    const QRect whole = Ink(Drawn(&roomy));
    QVERIFY2(!whole.isEmpty(), qPrintable(label->text()));
    QVERIFY2(shown == whole, qPrintable(QStringLiteral("\"%1\" shows ink %2,%3 %4x%5 of %6x%7")
                                            .arg(label->text())
                                            .arg(shown.x())
                                            .arg(shown.y())
                                            .arg(shown.width())
                                            .arg(shown.height())
                                            .arg(whole.width())
                                            .arg(whole.height())));
}

QString Drawn(QString caption) { return caption.remove(QLatin1Char('&')); }

}  // namespace

class HighScaleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    void ExpectNothingCut() {
        for (QLabel* label : {form_->lbCapacity, form_->lbDiameter, form_->lbDiamCapa1,
                              form_->lbDiamCapa2, form_->lbLanguage}) {
            ExpectWhole(label);
            if (QTest::currentTestFailed()) return;
        }
        // A caption too long for its language runs into what lies to its
        // right: its label, and its ink as drawn at this scale, end before.
        for (const auto& n : windrake::qt::testing::CaptionNeighbours(*form_)) {
            const QImage image = Drawn(n.label);
            const qreal inkRight = n.label->x() + (Ink(image).right() + 1) / image.devicePixelRatio();
            QVERIFY2(n.label->geometry().right() < n.limit && inkRight <= n.limit,
                     qPrintable(n.label->text()));
        }
        for (QPushButton* button : {form_->btnCalculate, form_->btnClose}) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents,
                                                               &option, button);
            const QFontMetrics metrics = button->fontMetrics();
            QVERIFY2(metrics.horizontalAdvance(Drawn(button->text())) <= room.width(),
                     qPrintable(button->text()));
            QVERIFY(metrics.height() <= room.height());
        }
        for (QLineEdit* edit : {form_->edKapacitet, form_->edDiameter}) {
            QVERIFY(edit->fontMetrics().height() <= edit->contentsRect().height());
            QVERIFY(edit->fontMetrics().horizontalAdvance(edit->text()) <=
                    edit->contentsRect().width());
        }
        QStyleOptionComboBox option;
        option.initFrom(form_->cbLanguage);
        const QRect field = form_->cbLanguage->style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, form_->cbLanguage);
        for (int i = 0; i < form_->cbLanguage->count(); ++i) {
            const QString item = form_->cbLanguage->itemText(i);
            QVERIFY(form_->cbLanguage->fontMetrics().horizontalAdvance(item) <= field.width());
        }
        QVERIFY(form_->cbLanguage->fontMetrics().height() <= field.height());
        // Each row of both tables as high as a line of its font.
        for (ListBox* list : {form_->lbMain, form_->lbDetail}) {
            QVERIFY(list->count() > 0);
            for (int row = 0; row < list->count(); ++row) {
                QVERIFY(list->visualItemRect(list->item(row)).height() >=
                        list->fontMetrics().height());
            }
        }
    }

private slots:
    void init() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void scaleInForce() { QCOMPARE(form_->devicePixelRatioF(), ExpectedScale()); }

    void mainWindowInEveryLanguage() {
        QTest::mouseClick(form_->btnCalculate, Qt::LeftButton);
        form_->lbMain->setCurrentRow(7);
        form_->lbMainClick();
        for (int language = 0; language < static_cast<int>(windrake::kLanguages.size()); ++language) {
            form_->cbLanguage->setCurrentIndex(language);
            form_->cbLanguageChange();
            ExpectNothingCut();
            if (QTest::currentTestFailed()) return;
        }
    }

    void aboutBox() {
        TAboutBox box(form_.get());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The labels that size themselves to their text.
        ExpectWhole(box.ProductName);
    }
};

WINDRAKE_UI_TEST_MAIN(HighScaleTest)
#include "high_scale_test.moc"
