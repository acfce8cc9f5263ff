#pragma once
// The two reports of an error that nobody handled: the default report for
// one that leaves an event handler (the program goes on), and the last-chance
// report for one that escapes everything (the program ends).

#include <QString>

namespace windrake::qt {

// The application's title: the executable's file name without its folder,
// cut at the first "." (see ApplicationTitle).
QString ApplicationTitleText();

// The default report of the error now being handled: a message box owned by
// the application, with an error icon, one OK button, the application title
// as caption and the message with the "." rule. Resets the floating-point
// state first, so the next computation runs as after a fresh start. Call it
// only from inside a catch block.
void ReportCurrentError() noexcept;

// Runs an event handler; an error that leaves it is reported, and the caller
// goes on as if the handler had returned.
template <class Handler>
void RunHandler(Handler&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        ReportCurrentError();
    }
}

// The last-chance report of the error now being handled: a message box titled
// "Application Error". Call it only from inside a catch block.
void ReportFatalError() noexcept;

}  // namespace windrake::qt
