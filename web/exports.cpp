// The module's entry points: the page calls one on each event
// (page_bridge.h). One page, one window, one session.

#include <emscripten.h>

#include <cstddef>

#include "platform/standin/message_box.h"
#include "web/page_bridge.h"
#include "web/page_session.h"

namespace {

windrake::web::PageSession& Session() {
    // The settings unit's own message boxes are the page's message box too,
    // from before its first read.
    [[maybe_unused]] static const bool boxesOnThePage = [] {
        windrake::SetMessageBoxHandler([](HWND, const char* text, const char* caption, UINT) {
            windrake::web::PageControls().ShowMessage(text != nullptr ? text : "",
                                                      caption != nullptr ? caption : "Error");
            return IDOK;
        });
        return true;
    }();
    static windrake::web::PageSession session(windrake::web::PageControls(),
                                              windrake::web::ShowErrorReport,
                                              &windrake::web::PageLayers());
    return session;
}

}  // namespace

extern "C" {

// The settings unit started and the window's behaviour made, ahead of
// windrake_form_create in a task of its own: each takes a phone's processor
// a while, and the page answers no tap during a task. Optional: the window's
// build starts the session itself.
EMSCRIPTEN_KEEPALIVE void windrake_session_start() { Session(); }

EMSCRIPTEN_KEEPALIVE void windrake_form_create() {
    // The session first, as windrake_session_start would have started it.
    Session();
    windrake::web::BuildPage();
    Session().FormCreate();
}

// A number the page took from page.build's controls; any other is no control.
EMSCRIPTEN_KEEPALIVE void windrake_control_event(int control) {
    if (control < 0 || static_cast<std::size_t>(control) >= windrake::window::kControlCount) return;
    Session().ControlEvent(windrake::window::ControlAt(static_cast<std::size_t>(control)));
}

EMSCRIPTEN_KEEPALIVE void windrake_system_command(int command) {
    Session().WindowMenuCommand(static_cast<windrake::window::SystemCommand>(
        static_cast<unsigned int>(command)));
}

EMSCRIPTEN_KEEPALIVE void windrake_close() { Session().Close(); }

}  // extern "C"
