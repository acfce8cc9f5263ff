#pragma once
// The boundary between the module and the page's JavaScript.
//
// The page creates the module with `createWindrake({ page })`, where `page`
// carries out what the window's behaviour asks, and then calls the exported
// functions below on each event. Every text crosses as a JavaScript string;
// the module converts it to and from the single-byte texts of the behaviour
// (platform/browser/windows_1252.h). The page holds no caption, message,
// parse rule or default of its own: all of them come from here.
//
// What the module calls, as methods of `page` (control names as on the
// desktop: "lbCapacity", "edKapacitet", "lbDiameter", "edDiameter",
// "btnCalculate", "btnClose", "lbDiamCapa1", "lbDiamCapa2", "lbLanguage";
// the chart's axis captions "chartDiameterAxis", "chartCapacityAxis"; the
// layer panel's "layersCaption", "layerLengthCaption",
// "layerDiameterCaption", "btnAddLayer", "btnRemoveLayer", "layersNote";
// lists "lbMain", "lbDetail"):
//   text(name) -> string            an edit's text or a caption
//   setText(name, text)             "&" in a caption marks its access key
//   clearItems(list)
//   addItem(list, text)             "label\tcapacity"
//   selectedIndex(list) -> number   -1 when no row is selected
//   languageIndex() -> number       cbLanguage: 0 English, 1 Dansk, -1 none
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
//   addLayer(length, diameter)      a row with these texts
//
// What the page calls (module._name(), or ccall):
//   windrake_form_create()          once, when the controls exist
//   windrake_calculate()            btnCalculate pressed (Enter, click, key)
//   windrake_main_click()           a row of lbMain selected, by click or key
//   windrake_language_change()      the user chose in cbLanguage
//   windrake_system_command(n)      a window-menu command; About is 100
//   windrake_close()                pagehide, or visibilitychange to hidden:
//                                   the close query and the parameters
//                                   written; the page may go on afterwards
// An error that leaves a handler is reported through page.showErrorReport;
// none reaches the page's JavaScript.

#include <vector>

#include "window/form_controls.h"
#include "window/layer_source.h"

namespace windrake::web {

// The controls of the page, reached through its `page` object.
class PageControls final : public window::FormControls {
public:
    std::string Text(window::TextControl control) const override;
    void SetText(window::TextControl control, std::string_view text) override;
    void ClearItems(window::ListControl list) override;
    void AddItem(window::ListControl list, std::string_view text) override;
    int SelectedIndex(window::ListControl list) const override;
    int LanguageIndex() const override;
    void SetLanguageIndex(int index) override;
    void ShowMessage(std::string_view text, std::string_view caption) override;
    void ShowAboutBox() override;
    void Close() override;
    void InsertWindowMenuSeparator(int position) override;
    void InsertWindowMenuItem(int position, window::SystemCommand command,
                              std::string_view text) override;
};

// The layer panel's rows, arbor first.
class PageLayers final : public window::LayerSource {
public:
    std::vector<window::LayerTexts> Layers() const override;
    void SetLayers(const std::vector<window::LayerTexts>& layers) override;
};

// page.showErrorReport.
void ShowErrorReport(const std::string& text, const std::string& caption);

// The texts only the page has, the chart's axis captions and the layer
// panel's, in the language the drop-down shows, as the window's own captions
// follow it.
void ApplyPageLanguage();

}  // namespace windrake::web
