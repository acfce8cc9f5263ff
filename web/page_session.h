#pragma once
// The program's life in a web page, over the page's controls: the settings
// unit started, the window's behaviour created, each event handled, and the
// parameters kept whenever the page may be ending.
//
// A page differs from the desktop program in three ways that this class
// settles. It is never told that it ends: a browser may discard a hidden
// page without a word, so every close (the page hidden or left) runs
// FormCloseQuery and writes the settings at once, and the page goes on if it
// is shown again. A close cannot be refused (CloseKind::Final). And pages in
// other tabs share its storage, so a close writes only the settings this
// page changed since it read or last wrote them: each tab keeps what another
// stored meanwhile for what it did not change itself, where the desktop's
// last program to end writes all of its values. A setting counts as changed
// once the user edited it here (an edit's text typed, a language chosen, a
// layer added, removed or typed), whatever its value ends as.
//
// An error that leaves a handler is reported through `report` (text with the
// report's "." rule, caption "Windrake") and the page goes on.

#include <functional>
#include <string>

#include "window/form_controls.h"
#include "window/main_form_behaviour.h"
#include "window/system_menu_command.h"

namespace windrake::web {

using ErrorReport = std::function<void(const std::string& text, const std::string& caption)>;

class PageSession {
public:
    // Starts the settings unit afresh. The layers, when given, are used and
    // kept as MainFormBehaviour::SetLayerSource says.
    PageSession(window::FormControls& controls, ErrorReport report,
                window::LayerSource* layers = nullptr);

    void FormCreate();
    // The user's event of a control (MainFormBehaviour::ControlEvent); the
    // edits' own events (a text typed) have no handler but count as an edit
    // of their parameter.
    void ControlEvent(window::Control control);
    // The window menu of the page: the About command opens the About box; a
    // page has no other system commands to pass anything on to.
    void WindowMenuCommand(window::SystemCommand command);
    // The page is hidden or left: the close query of a close that cannot be
    // refused, then every parameter this page changed written. May run any
    // number of times.
    void Close();

private:
    template <typename Handler>
    void Run(Handler&& handler) noexcept;

    window::MainFormBehaviour behaviour_;
    ErrorReport report_;
};

}  // namespace windrake::web
