#pragma once
// The desktop's own keyboard move and size of a window, as the window menu's
// Move and Size start them on Windows: the arrow keys move the window (or its
// lower-right corner), Enter ends, Escape puts it back.

class QWindow;

namespace windrake::qt {

enum class DesktopDrag { Move, Size };

// Asks the window manager to start it. On X11 that is the standard keyboard
// move or size request; elsewhere the toolkit's own system move or size,
// which follows the mouse. False when the desktop offers neither.
bool StartDesktopDrag(QWindow& window, DesktopDrag drag);

}  // namespace windrake::qt
