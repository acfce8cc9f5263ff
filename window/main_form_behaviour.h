#pragma once
// What TForm1's event handlers do, written once for every front end: the
// calculation handlers, the language, the start and the close with the
// persisted parameters, and the decision about a window-menu command. A
// front end's TForm1 is one of these over its controls: it raises
// ControlEvent for each user event of a control, FormCreate once its
// controls exist and FormCloseQuery on every close, and reports an error
// that leaves a handler as the platform's default error report.

#include <optional>
#include <string>
#include <vector>

#include "calc/capacity.h"
#include "calc/input_values.h"
#include "languages/language_table.h"
#include "window/form_controls.h"
#include "window/layer_source.h"
#include "window/system_menu_command.h"

namespace windrake::window {

// What becomes of a window-menu command.
enum class CommandRoute {
    Handled,  // the behaviour carried it out
    PassOn,   // the platform's own handling of system commands takes it
};

// How a close may end.
enum class CloseKind {
    // The desktop's: a fault in the close query (a diameter beyond the double
    // range) is reported and keeps the window open.
    Refusable,
    // A page's, which nothing can hold up: such a diameter is simply not
    // kept, and everything else is.
    Final,
};

class MainFormBehaviour {
public:
    // The languages are the drop-down's items, in order (kLanguages but in
    // tests): FormCreate gives them to cbLanguage.
    explicit MainFormBehaviour(FormControls& controls, Languages languages = kLanguages)
        : controls_(controls), languages_(languages) {}

    // A front end that lets the user enter line already on the spool gives
    // its layers here, before FormCreate: then the tables show what still
    // fits on top of them, a layer that does not parse (named by its row's
    // number) or layers that take more than the spool holds show their
    // message and leave the lists empty, a row with both texts empty is no
    // layer (neither an error nor kept), tables whose layers change are cleared with a line that says
    // so, at most kMaxLayers layers are taken, and the layers are kept with
    // the parameters. Without a source nothing of this happens.
    void SetLayerSource(LayerSource* layers) { layers_ = layers; }

    // The user's event of a control: a button's click, a selection in a list
    // by mouse or key, a choice in the drop-down. It runs the handler bound
    // to that control's event; a control with none bound does nothing.
    void ControlEvent(Control control);

    // Closes the window through the platform, and so through FormCloseQuery.
    void btnCloseClick();
    // Empties both lists, then fills lbMain from the two texts and announces
    // how many rows it has, or shows ErrorText when one does not parse.
    void btnCalculateClick();
    // Fills lbDetail for the selected main row from the texts as they stand.
    void lbMainClick();
    void cbLanguageChange();
    // The layer panel: a layer added, unless the spool has the most it
    // takes (then a message says so); a layer removed by the front end, or a
    // layer's text changed. Once the layers change, tables built before are
    // cleared and the layers note says why.
    void btnAddLayerClick();
    void btnRemoveLayerClick();
    void edLayerChange();
    // Fills the language drop-down with the languages, declares the
    // persisted parameters, shows them, applies the language and adds the
    // About command to the window menu.
    void FormCreate();
    // Copies the language and every input that parses into the persisted
    // parameters; the close always goes ahead, unless a refusable close
    // meets a diameter beyond the double range, whose overflow is raised.
    void FormCloseQuery(bool& canClose, CloseKind kind = CloseKind::Refusable);

    // Every language-dependent text from the drop-down's item index.
    void ApplyLanguage();

    // The behaviour's part of a window-menu command: the About command opens
    // the About box; every other command is routed back to the platform.
    CommandRoute RouteSystemCommand(SystemCommand command);

    // The message for an input that does not parse: empty until
    // ApplyLanguage first runs, then the current language's.
    const std::string& ErrorText() const { return errorText_; }

private:
    // What the main list shows, which the layers note tells.
    enum class Tables {
        None,
        Plain,
        OnLayers,       // note: they show what still fits
        LayersChanged,  // emptied: note: calculate again
    };

    const Language& CurrentLanguage() const;
    void ShowInputError();
    void ShowTooManyLayers();
    void ShowTables(Tables tables);
    void LayersChanged();
    // The main rows (detailOf < 0) or the detail rows of main row detailOf,
    // built on the source's layers (none without a source); nullopt after
    // the message of a layer that does not parse or of layers that overfill
    // the spool.
    std::optional<std::vector<CapacityRow>> RowsOnLayers(const SpoolInputs& inputs, int detailOf,
                                                         bool& onLayers);

    FormControls& controls_;
    Languages languages_;
    LayerSource* layers_ = nullptr;
    std::string errorText_;
    Tables tables_ = Tables::None;
};

}  // namespace windrake::window
