/*
 * The page's side of the window's controls and layer panel, built by calling the page object's
 * methods (page::). Controls and PanelLayers implement the behaviour's interfaces: each method
 * names its control through ControlName, sends texts out through JsText and reads them back
 * through Windows1252FromUtf8. PageControls and PageLayers each hand out one static instance, made
 * on first call. BuildPage sends the window's caption, every control's name, the default and
 * cancel buttons and the message box's button once. ShowErrorReport converts a report's texts and
 * passes them on.
 */
#include <algorithm>
#include <vector>

#include "calc/number_text.h"
#include "calc/windows_1252.h"
#include "platform/browser/js_text.h"
#include "web/page_bridge.h"
#include "web/page_contract.h"
#include "window/about_texts.h"
#include "window/form_design.h"

namespace {

// The message box's one button: the page stands in for the system's box.
constexpr std::string_view kMessageBoxOk = "OK";

// The behaviour's single-byte text in the page's form, returned as an owned string so a caller can
// keep it alive across a page call.
std::string Js(std::string_view text) { return windrake::browser::JsText(text); }

// The name by which the page knows a control; every page call about a control is keyed by it.
std::string_view Name(windrake::window::Control control) { return windrake::window::ControlName(control); }

}  // namespace

namespace windrake::web {

namespace {

// Every method is one page call; no control state is kept on this side, so each read asks the page
// afresh.
class Controls final : public window::FormControls {
public:
    std::string Text(window::Control control) const override {
        return Windows1252FromUtf8(page::text(Name(control)));
    }
    void SetText(window::Control control, std::string_view text) override {
        page::setText(Name(control), Js(text));
    }
    void SetDescription(window::Control control, std::string_view text) override {
        page::setDescription(Name(control), Js(text));
    }
    // The page's live region (tablesFilled) is told; it speaks of the rows
    // shown, so it falls silent when the main list is emptied.
    void Announce(std::string_view text) override { SetText(window::Control::tablesFilled, text); }
    void ClearItems(window::Control list) override {
        page::clearItems(Name(list));
        // Only lbMain's emptying silences the live region; clearing any other list leaves its
        // announcement as it was.
        if (list == window::Control::lbMain) Announce("");
    }
    // The row as the list shows it, and as data for whoever draws it
    // otherwise: its label, its capacity as the table writes it and as a
    // number.
    void AddItem(window::Control list, const CapacityRow& row) override {
        // The three texts are held in named strings so they stay alive through the addItem call
        // that reads them.
        const std::string text = Js(RowText(row));
        const std::string label = Js(row.label);
        const std::string capacity = FormatInteger(row.capacity);
        page::addItem(Name(list), {text, label, capacity, static_cast<double>(row.capacity)});
    }
    int SelectedIndex(window::Control list) const override { return page::selectedIndex(Name(list)); }
    void SetItems(window::Control dropDown, const std::vector<window::DropDownItem>& items) override {
        // Each item's text and language in UTF-8, kept while they cross.
        std::vector<std::string> texts;
        // Two strings per item, text then language, so item k's pair sits at 2k and 2k+1; the
        // reserve keeps the vector from moving while it fills.
        texts.reserve(items.size() * 2);
        for (const window::DropDownItem& item : items) {
            texts.push_back(Js(item.text));
            texts.push_back(Js(item.language));
        }
        // The pairs are built in a second pass, once texts no longer grows, so each one refers to
        // strings that stay put until setItems returns.
        std::vector<page::Item> crossing;
        for (std::size_t i = 0; i < texts.size(); i += 2) crossing.push_back({texts[i], texts[i + 1]});
        page::setItems(Name(dropDown), crossing);
    }
    int ItemIndex(window::Control dropDown) const override { return page::itemIndex(Name(dropDown)); }
    void SetItemIndex(window::Control dropDown, int index) override {
        page::setItemIndex(Name(dropDown), index);
    }
    void ShowMessage(std::string_view text, std::string_view caption) override {
        page::showMessage(Js(text), Js(caption));
    }
    void ShowAboutBox() override {
        // All seven texts are converted into an array that outlives the showAboutBox call, in the
        // order that call takes them.
        const std::string texts[] = {Js(window::kAboutCaption),      Js(window::kAboutProductName),
                                     Js(window::kAboutVersion),      Js(window::kAboutCopyright),
                                     Js(window::kAboutAuthorCredit), Js(window::kAboutComments),
                                     Js(window::kAboutOkCaption)};
        page::showAboutBox({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]});
    }
    void Close() override { page::close(); }
    void InsertWindowMenuSeparator(int position) override { page::insertWindowMenuSeparator(position); }
    void InsertWindowMenuItem(int position, window::SystemCommand command,
                              std::string_view text) override {
        // The command crosses as its integer value, the same number the page later passes back to
        // windrake_system_command.
        page::insertWindowMenuItem(position, static_cast<int>(command), Js(text));
    }
};

// The panel's rows as pairs of texts: column 0 and column 1 of a row fill a LayerTexts in that
// order, and AddLayer sends length, then diameter.
class PanelLayers final : public window::LayerSource {
public:
    std::vector<window::LayerTexts> Layers() const override {
        // A negative count from the page is taken as zero, so it gives an empty list rather than a
        // huge size_t.
        std::vector<window::LayerTexts> layers(static_cast<std::size_t>(std::max(page::layerCount(), 0)));
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const int index = static_cast<int>(i);
            layers[i] = {Windows1252FromUtf8(page::layerText(index, 0)),
                         Windows1252FromUtf8(page::layerText(index, 1))};
        }
        return layers;
    }
    void SetLayers(const std::vector<window::LayerTexts>& layers) override {
        // Replaces the whole panel: cleared first, then each layer added in order; an empty vector
        // leaves no rows.
        page::clearLayers();
        for (const window::LayerTexts& layer : layers) AddLayer(layer);
    }
    void AddLayer(const window::LayerTexts& layer) override {
        page::addLayer(Js(layer.length), Js(layer.diameter));
    }
};

}  // namespace

// Made on first call and kept for the module's life, as the session built in exports.cpp holds a
// reference to it.
window::FormControls& PageControls() {
    static Controls controls;
    return controls;
}

window::LayerSource& PageLayers() {
    static PanelLayers layers;
    return layers;
}

void BuildPage() {
    std::vector<std::string_view> controls;
    // Names in ControlAt order, so the place n of a control in the page's form.controls is the
    // number windrake_control_event turns back into ControlAt(n).
    for (std::size_t i = 0; i < window::kControlCount; ++i) controls.push_back(Name(window::ControlAt(i)));
    const std::string caption = Js(window::kMainForm.caption);
    const std::string ok = Js(kMessageBoxOk);
    page::build({caption, controls, Name(window::kDefaultButton), Name(window::kCancelButton), ok});
}

void ShowErrorReport(const std::string& text, const std::string& caption) {
    page::showErrorReport(Js(text), Js(caption));
}

}  // namespace windrake::web
