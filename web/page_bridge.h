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
// What the module calls, as methods of `page` (controls by their names in
// the design table, lists "lbMain" and "lbDetail"; the table's controls with
// no place are the page's own: the chart's axis captions and the layer
// panel's captions, buttons and note):
//   build(form)                     once, before anything else: form is
//                                   { caption, controls, defaultButton,
//                                   cancelButton, languages, okCaption }:
//                                   the window's caption, every control's
//                                   name in the table's order (the number
//                                   windrake_control_event takes), the
//                                   buttons Enter and Escape press, the
//                                   drop-down's items as { item, lang }, the
//                                   message box's button
//   text(name) -> string            an edit's text or a caption
//   setText(name, text)             "&" in a caption marks its access key;
//                                   the layers note shows only with a text
//   setDescription(name, text)      what a screen reader says of the
//                                   control after its name (the lists')
//   clearItems(list)
//   addItem(list, row)              row: { text, label, capacity, value }:
//                                   the line the list shows ("label\tcapacity"),
//                                   its two parts as texts, and the capacity
//                                   as a number for drawing
//   selectedIndex(list) -> number   -1 when no row is selected
//   languageIndex() -> number       cbLanguage's item index, -1 none
//   setLanguageIndex(index)         an index beyond the items selects none
//   showMessage(text, caption)      a modal box with one OK button
//   showErrorReport(text, caption)  the report of an error that left a handler
//   showAboutBox(box)               box: { caption, productName, version,
//                                   copyright, authorCredit, comments,
//                                   okCaption }
//   close()                         a browser closes tabs, not pages: nothing
//   insertWindowMenuSeparator(position)
//   insertWindowMenuItem(position, command, text)
//   layerCount() -> number          rows of the "Spool already holds" panel
//   layerText(index, field) -> string  field 0 the length, 1 the diameter
//   clearLayers()
//   addLayer(length, diameter)      a row with these texts, after the others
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

#include "languages/language_table.h"
#include "window/form_controls.h"
#include "window/layer_source.h"

namespace windrake::web {

// The page's controls and its layer panel, reached through its `page`
// object.
window::FormControls& PageControls();
window::LayerSource& PageLayers();

// page.build, once, before the window is created.
void BuildPage(Languages languages);

// page.showErrorReport.
void ShowErrorReport(const std::string& text, const std::string& caption);

}  // namespace windrake::web
