#pragma once
// The two reports of an error that nobody handled, as Windows message boxes:
// the default report for one that leaves an event handler (the program goes
// on), and the last-chance report for one that escapes everything (the
// program ends with status 1).

#include <windows.h>

namespace windrake::win32 {

// The default report of the error now being handled: an error icon, one OK
// button, the application's title (the executable's name) as caption and the
// message with the "." rule, owned by `owner`. Resets the floating-point
// state first, so the next computation runs as after a fresh start. Call it
// only from inside a catch block.
void ReportCurrentError(HWND owner) noexcept;

// Runs an event handler; an error that leaves it is reported, and the caller
// goes on as if the handler had returned. Nothing may unwind through the
// system's code that called the window procedure. True when the handler
// returned.
template <class Handler>
bool RunHandler(HWND owner, Handler&& handler) noexcept {
    try {
        handler();
        return true;
    } catch (...) {
        ReportCurrentError(owner);
        return false;
    }
}

// The last-chance report of the error now being handled: a task-modal box
// titled "Application Error". Call it only from inside a catch block.
void ReportFatalError() noexcept;

}  // namespace windrake::win32
