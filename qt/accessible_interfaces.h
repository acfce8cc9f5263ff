#pragma once
// How the program's own widgets appear to assistive technology where Qt's
// defaults fall short: the main window as a frame with its open window menu
// among its children (Qt leaves a popup out of every parent's children), and
// the announcer as a notification. Installed once, before any widget is asked
// for its interface.

namespace windrake::qt {

void InstallAccessibleInterfaces();

}  // namespace windrake::qt
