// The module's entry points: the page calls one on each event
// (page_bridge.h). One page, one window, one session.

#include <emscripten.h>

#include "platform/standin/message_box.h"
#include "web/page_bridge.h"
#include "web/page_session.h"

namespace {

windrake::web::PageSession& Session() {
    static windrake::web::PageControls controls;
    static windrake::web::PageLayers layers;
    static windrake::web::PageSession session(controls, windrake::web::ShowErrorReport, &layers);
    return session;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void windrake_form_create() {
    // The settings unit's own message boxes are the page's message box too.
    windrake::SetMessageBoxHandler([](HWND, const char* text, const char* caption, UINT) {
        windrake::web::PageControls().ShowMessage(text != nullptr ? text : "",
                                                  caption != nullptr ? caption : "Error");
        return IDOK;
    });
    Session().FormCreate();
    windrake::web::ApplyPageLanguage();
}

EMSCRIPTEN_KEEPALIVE void windrake_calculate() { Session().btnCalculateClick(); }

EMSCRIPTEN_KEEPALIVE void windrake_main_click() { Session().lbMainClick(); }

EMSCRIPTEN_KEEPALIVE void windrake_language_change() {
    Session().cbLanguageChange();
    windrake::web::ApplyPageLanguage();
}

EMSCRIPTEN_KEEPALIVE void windrake_system_command(int command) {
    Session().HandleSystemCommand(static_cast<windrake::window::SystemCommand>(
        static_cast<unsigned int>(command)));
}

EMSCRIPTEN_KEEPALIVE void windrake_close() { Session().Close(); }

}  // extern "C"
