#pragma once
// The window as the user meets it: shown and active, so that keys reach it
// and the style draws its focus cues.

#include <QTest>
#include <QWidget>

namespace windrake::qt::testing {

// False when the window did not become active in time: QVERIFY it.
inline bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace windrake::qt::testing
