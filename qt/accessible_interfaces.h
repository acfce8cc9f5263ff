#pragma once
// How the program's own widgets appear to assistive technology where Qt's
// defaults fall short: the application with its open menus among its
// children (Qt leaves a popup out), the main window as a frame, and the
// announcer as a notification. Installed once, before any widget is asked
// for its interface.

namespace windrake::qt {

void InstallAccessibleInterfaces();

}  // namespace windrake::qt
