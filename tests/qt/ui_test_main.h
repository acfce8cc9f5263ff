#pragma once
// main() of a widget test program: the same floating-point state and the same
// application object, with its error report, as the program itself, and a
// settings store of its own in a temporary config directory, set before
// anything can read the user's.

#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "calc/extended.h"
#include "tests/support/environment_override.h"
#include "qt/windrake_application.h"

#define WINDRAKE_UI_TEST_MAIN(TestClass)                                       \
    int main(int argc, char** argv) {                                          \
        QTemporaryDir configHome;                                              \
        if (!configHome.isValid()) return 2;                                   \
        const windrake::testing::EnvironmentOverride configOverride(          \
            "XDG_CONFIG_HOME", configHome.path().toStdString());              \
        windrake::StartFloatingPointEnvironment();                             \
        windrake::qt::WindrakeApplication app(argc, argv);                     \
        app.setQuitOnLastWindowClosed(false);                                  \
        TestClass test;                                                        \
        return QTest::qExec(&test, argc, argv);                                \
    }
