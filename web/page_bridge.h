#pragma once
// The boundary between the module and the page's JavaScript.
//
// The page creates the module with `createWindrake({ page })`, where `page`
// carries out what the window's behaviour asks, and then calls the exported
// functions below on each event. Every text crosses as a JavaScript string;
// the module converts it to and from the single-byte texts of the behaviour
// (calc/windows_1252.h). The page holds no caption, message,
// parse rule or default of its own: all of them come from here.
//
// What the module calls, as methods of `page`, with their types and
// meaning: web/page_contract.txt, from which the build makes the module's
// calls (page_contract.h) and the tests' check of a page.
//
// What the page calls (module._name()):
//   windrake_session_start()        optional, once, before the next in a task
//                                   of its own: the settings unit started
//                                   (the window's build starts it otherwise)
//   windrake_form_create()          once, when the page's elements exist
//   windrake_control_event(n)       the user's event of control n (its place
//                                   in form.controls): a click of a button, a
//                                   row of a list selected by click or key, a
//                                   choice in the drop-down; of the layer
//                                   panel, btnAddLayer's click (the module
//                                   adds the row, or refuses it with a
//                                   message), btnRemoveLayer's once the page
//                                   has removed that button's row, and
//                                   edLayer's for any change of a row's text
//   windrake_system_command(n)      a window-menu command; About is 100
//   windrake_close()                pagehide, or visibilitychange to hidden:
//                                   the close query and the parameters
//                                   written; the page may go on afterwards
// An error that leaves a handler is reported through page.showErrorReport;
// none reaches the page's JavaScript.

#include <string>

#include "window/form_controls.h"
#include "window/layer_source.h"

namespace windrake::web {

// The page's controls and its layer panel, reached through its `page`
// object.
window::FormControls& PageControls();
window::LayerSource& PageLayers();

// page.build, once, before the window is created.
void BuildPage();

// page.showErrorReport.
void ShowErrorReport(const std::string& text, const std::string& caption);

}  // namespace windrake::web
