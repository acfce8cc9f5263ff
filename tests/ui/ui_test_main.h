#pragma once
// main() of a widget test program: the same floating-point state and the same
// application object, with its error report, as the program itself.

#include <QTest>

#include "calc/extended.h"
#include "ui/windrake_application.h"

#define WINDRAKE_UI_TEST_MAIN(TestClass)                           \
    int main(int argc, char** argv) {                              \
        windrake::StartFloatingPointEnvironment();                 \
        windrake::ui::WindrakeApplication app(argc, argv);         \
        app.setQuitOnLastWindowClosed(false);                      \
        TestClass test;                                            \
        return QTest::qExec(&test, argc, argv);                    \
    }
