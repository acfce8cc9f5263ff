#include "window/main_form_behaviour.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/capacity.h"
#include "calc/input_values.h"
#include "calc/narrowed_real.h"
#include "calc/number_text.h"
#include "languages/messages.h"
#include "windrake/version.h"
#include "window/persisted_layers.h"
#include "window/persisted_parameters.h"

namespace windrake::window {

namespace {

constexpr std::string_view kMessageCaption = kProductName;

// Which handler each control's user event runs.
struct EventBinding {
    Control control;
    void (MainFormBehaviour::*handler)();
};

constexpr EventBinding kEvents[] = {
    {Control::btnCalculate, &MainFormBehaviour::btnCalculateClick},
    {Control::btnClose, &MainFormBehaviour::btnCloseClick},
    {Control::lbMain, &MainFormBehaviour::lbMainClick},
    {Control::cbLanguage, &MainFormBehaviour::cbLanguageChange},
    {Control::btnAddLayer, &MainFormBehaviour::btnAddLayerClick},
    {Control::btnRemoveLayer, &MainFormBehaviour::btnRemoveLayerClick},
    {Control::edLayer, &MainFormBehaviour::edLayerChange},
};

// Each language's item is its own name, in its own language.
std::vector<DropDownItem> LanguageItems(Languages languages) {
    std::vector<DropDownItem> items;
    items.reserve(languages.size());
    for (const Language& language : languages) {
        items.push_back({std::string(language.item), std::string(language.tag)});
    }
    return items;
}

std::optional<SpoolInputs> ReadInputs(const FormControls& controls) {
    return ParseSpoolInputs(controls.Text(Control::edKapacitet), controls.Text(Control::edDiameter));
}

void Fill(FormControls& controls, Control list, const std::vector<CapacityRow>& rows) {
    for (const CapacityRow& row : rows) controls.AddItem(list, row);
}

// A row whose two texts are both empty, as "Add layer" makes it: not yet a
// layer, so neither an error nor kept.
bool IsNoLayer(const LayerTexts& texts) { return texts.length.empty() && texts.diameter.empty(); }

std::vector<LayerTexts> KeptLayers(std::vector<LayerTexts> layers) {
    std::erase_if(layers, IsNoLayer);
    return layers;
}

}  // namespace

void MainFormBehaviour::ControlEvent(Control control) {
    for (const EventBinding& binding : kEvents) {
        if (binding.control == control) (this->*binding.handler)();
    }
}

const Language& MainFormBehaviour::CurrentLanguage() const {
    return LanguageAt(languages_, controls_.ItemIndex(Control::cbLanguage));
}

// Each layer is parsed as the user reaches it; the first that fails is the
// one the message names, by its number among the rows the user sees.
std::optional<std::vector<CapacityRow>> MainFormBehaviour::RowsOnLayers(const SpoolInputs& inputs,
                                                                        int detailOf,
                                                                        bool& onLayers) {
    std::vector<SpoolLayer> layers;
    if (layers_ != nullptr) {
        const std::vector<LayerTexts> rows = layers_->Layers();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (IsNoLayer(rows[i])) continue;
            try {
                layers.push_back(ParseSpoolLayer(rows[i].length, rows[i].diameter));
            } catch (const EBadLayer& refusal) {
                controls_.ShowMessage(BadLayerMessage(CurrentLanguage(), refusal, i + 1),
                                      kMessageCaption);
                return std::nullopt;
            }
        }
    }
    onLayers = !layers.empty();
    try {
        return detailOf < 0 ? BuildMainRows(inputs.diameter, inputs.capacity, layers)
                            : BuildDetailRows(detailOf, inputs.diameter, inputs.capacity, layers);
    } catch (const EOverfullSpool& refusal) {
        controls_.ShowMessage(OverfullSpoolMessage(CurrentLanguage(), refusal), kMessageCaption);
        return std::nullopt;
    }
}

void MainFormBehaviour::btnCloseClick() { controls_.Close(); }

void MainFormBehaviour::btnCalculateClick() {
    controls_.ClearItems(Control::lbMain);
    controls_.ClearItems(Control::lbDetail);
    ShowTables(Tables::None);
    const std::optional<SpoolInputs> inputs = ReadInputs(controls_);
    if (!inputs) {
        ShowInputError();
        return;
    }
    bool onLayers = false;
    const std::optional<std::vector<CapacityRow>> rows = RowsOnLayers(*inputs, -1, onLayers);
    if (!rows) return;
    Fill(controls_, Control::lbMain, *rows);
    ShowTables(onLayers ? Tables::OnLayers : Tables::Plain);
    // The user who pressed Enter in an edit stays there, and would otherwise
    // hear nothing of the rows.
    controls_.Announce(TablesFilledMessage(CurrentLanguage(), rows->size()));
}

// The detail rows come from the texts as they stand now, which may differ
// from those of the Calculate that filled the main list.
void MainFormBehaviour::lbMainClick() {
    controls_.ClearItems(Control::lbDetail);
    const int row = controls_.SelectedIndex(Control::lbMain);
    if (row < 0) return;
    const std::optional<SpoolInputs> inputs = ReadInputs(controls_);
    if (!inputs) {
        ShowInputError();
        return;
    }
    bool onLayers = false;
    const std::optional<std::vector<CapacityRow>> rows = RowsOnLayers(*inputs, row, onLayers);
    if (!rows) return;
    Fill(controls_, Control::lbDetail, *rows);
}

void MainFormBehaviour::cbLanguageChange() { ApplyLanguage(); }

void MainFormBehaviour::btnAddLayerClick() {
    if (layers_ == nullptr) return;
    if (layers_->Layers().size() >= kMaxLayers) {
        ShowTooManyLayers();
        return;
    }
    layers_->AddLayer({});
    LayersChanged();
}

void MainFormBehaviour::btnRemoveLayerClick() { LayersChanged(); }

void MainFormBehaviour::edLayerChange() { LayersChanged(); }

// Tables are cleared rather than built again: a layer being typed would give
// a message at every key.
void MainFormBehaviour::LayersChanged() {
    if (tables_ != Tables::Plain && tables_ != Tables::OnLayers) return;
    controls_.ClearItems(Control::lbMain);
    controls_.ClearItems(Control::lbDetail);
    ShowTables(Tables::LayersChanged);
}

void MainFormBehaviour::FormCreate() {
    // First, as a designed drop-down's items are there before anything runs.
    controls_.SetItems(Control::cbLanguage, LanguageItems(languages_));
    DeclarePersistedParameters();
    // An index beyond the items leaves none selected.
    controls_.SetItemIndex(Control::cbLanguage, ParamLanguage);
    controls_.SetText(Control::edKapacitet, FormatInteger(ParamCapacity));
    controls_.SetText(Control::edDiameter, FormatFixed(ParamDiameter, 2));
    controls_.InsertWindowMenuSeparator(kAboutSeparatorPosition);
    bool tooManyLayers = false;
    if (layers_ != nullptr) {
        DeclarePersistedLayers();
        std::vector<LayerTexts> layers = LayersFromValue(ParamLayers);
        tooManyLayers = layers.size() > kMaxLayers;
        if (tooManyLayers) layers.resize(kMaxLayers);
        layers_->SetLayers(layers);
    }
    ApplyLanguage();
    controls_.InsertWindowMenuItem(kAboutItemPosition, kAboutCommand, kAboutItemText);
    if (tooManyLayers) ShowTooManyLayers();
}

// Nothing is written here: the settings unit writes what the parameters hold
// when the program ends. A text that does not parse leaves its parameter as
// it was and never holds up the close.
void MainFormBehaviour::FormCloseQuery(bool& canClose, CloseKind kind) {
    ParamLanguage = controls_.ItemIndex(Control::cbLanguage);
    // A diameter beyond the double range (1e400) is an overflow, and a
    // refusable close ends here: the window stays open.
    const NarrowedReal<double> diameter =
        ParseNarrowed<double>(controls_.Text(Control::edDiameter),
                              kind == CloseKind::Refusable ? BeyondRange::Fault : BeyondRange::Rejected);
    if (diameter.accepted) ParamDiameter = *diameter.value;
    const IntegerParse capacity = ParseInteger(controls_.Text(Control::edKapacitet));
    if (capacity.errorPos == 0) ParamCapacity = capacity.value;
    // Layers are kept as typed, parsed or not, like a list the user is
    // still writing; a row left empty is none.
    if (layers_ != nullptr) ParamLayers = LayersValue(KeptLayers(layers_->Layers()));
    canClose = true;
}

void MainFormBehaviour::ApplyLanguage() {
    const Language& language = CurrentLanguage();
    controls_.SetText(Control::lbCapacity, language.capacityCaption);
    controls_.SetText(Control::lbDiameter, language.diameterCaption);
    controls_.SetText(Control::btnCalculate, language.calculateCaption);
    controls_.SetText(Control::btnClose, language.closeCaption);
    controls_.SetText(Control::lbDiamCapa1, language.columnHeading);
    controls_.SetText(Control::lbDiamCapa2, controls_.Text(Control::lbDiamCapa1));
    controls_.SetText(Control::lbLanguage, language.languageCaption);
    errorText_ = language.errorText;
    // Both lists are named by the same heading: the descriptions tell them
    // apart.
    controls_.SetDescription(Control::lbMain, language.mainTableDescription);
    controls_.SetDescription(Control::lbDetail, language.detailTableDescription);
    // The page's own controls; a front end without them ignores these.
    controls_.SetText(Control::chartDiameterAxis, language.chartDiameterAxis);
    controls_.SetText(Control::chartCapacityAxis, language.chartCapacityAxis);
    controls_.SetText(Control::btnHelp, language.helpCaption);
    controls_.SetText(Control::helpText, language.helpText);
    controls_.SetText(Control::layersCaption, language.layersCaption);
    controls_.SetText(Control::layerLengthCaption, language.layerLengthCaption);
    controls_.SetText(Control::layerDiameterCaption, language.layerDiameterCaption);
    controls_.SetText(Control::btnAddLayer, language.addLayerCaption);
    controls_.SetText(Control::btnRemoveLayer, language.removeLayerCaption);
    ShowTables(tables_);
}

void MainFormBehaviour::ShowTables(Tables tables) {
    tables_ = tables;
    const Language& language = CurrentLanguage();
    std::string_view note;
    if (tables == Tables::OnLayers) note = language.layersNote;
    if (tables == Tables::LayersChanged) note = language.layersChangedNote;
    controls_.SetText(Control::layersNote, note);
}

CommandRoute MainFormBehaviour::RouteSystemCommand(SystemCommand command) {
    if (!IsAboutCommand(command)) return CommandRoute::PassOn;
    controls_.ShowAboutBox();
    return CommandRoute::Handled;
}

void MainFormBehaviour::ShowInputError() { controls_.ShowMessage(errorText_, kMessageCaption); }

void MainFormBehaviour::ShowTooManyLayers() {
    controls_.ShowMessage(TooManyLayersMessage(CurrentLanguage(), kMaxLayers), kMessageCaption);
}

}  // namespace windrake::window
