// The yardstick for the window's start-up: the smallest Qt Widgets dialog
// that shows some text, compiled with the same flags, started the same way
// and reporting its first paint through the same probe as the program. The
// one label matters: a window without text does not set up Qt's font system
// before its first paint at all, while any window that shows text must.

#include <QApplication>
#include <QDialog>
#include <QLabel>

#include "calc/extended.h"
#include "qt/first_paint_probe.h"

int main(int argc, char** argv) {
    windrake::StartFloatingPointEnvironment();
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Minimal"));
    QLabel label(QStringLiteral("Minimal dialog"), &dialog);
    label.move(8, 8);
    windrake::qt::ReportFirstPaintIfAsked(dialog);
    dialog.show();
    return QApplication::exec();
}
