#pragma once
// The settings unit's few needs from the window system: its message boxes
// become the toolkit's own, and when it has to end the program it has the
// windows taken off the screen first.

#include "platform/win32_api.h"

namespace windrake::qt {

// Installs both for the rest of the program. Needs the application object.
void ConnectSettingsUnit();

// MessageBoxA as the settings unit calls it: the exact text and caption, the
// icon that `type` asks for, one OK button, no owner window. Returns IDOK.
int ShowSettingsMessage(HWND owner, const char* text, const char* caption, UINT type);

}  // namespace windrake::qt
