#include "window/main_form_behaviour.h"

#include <optional>
#include <string_view>
#include <vector>

#include "calc/capacity.h"
#include "calc/input_values.h"
#include "calc/narrowed_real.h"
#include "calc/number_text.h"
#include "window/language_table.h"
#include "window/persisted_layers.h"
#include "window/persisted_parameters.h"

namespace windrake::window {

namespace {

constexpr std::string_view kMessageCaption = "Windrake";

std::optional<SpoolInputs> ReadInputs(const FormControls& controls) {
    return ParseSpoolInputs(controls.Text(TextControl::edKapacitet),
                            controls.Text(TextControl::edDiameter));
}

// A message of the language table with its "{}" replaced.
std::string WithValue(std::string_view message, std::string_view value) {
    std::string text(message);
    const std::size_t at = text.find("{}");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

void Fill(FormControls& controls, ListControl list, const std::vector<CapacityRow>& rows) {
    for (const CapacityRow& row : rows) controls.AddItem(list, row);
}

}  // namespace

// Each layer is parsed as the user reaches it; the first that fails is the
// one the message names.
std::optional<std::vector<CapacityRow>> MainFormBehaviour::RowsOnLayers(const SpoolInputs& inputs,
                                                                        int detailOf) {
    const int language = controls_.LanguageIndex();
    const auto message = [this, language](const LanguageText& entry, std::string_view value) {
        controls_.ShowMessage(WithValue(InLanguage(entry, language), value), kMessageCaption);
    };
    std::vector<SpoolLayer> layers;
    if (layers_ != nullptr) {
        for (const LayerTexts& texts : layers_->Layers()) {
            try {
                layers.push_back(ParseSpoolLayer(texts.length, texts.diameter));
            } catch (const EBadLayer& error) {
                message(error.Field() == LayerField::Length ? kLanguageTable.badLayerLength
                                                            : kLanguageTable.badLayerDiameter,
                        error.Text());
                return std::nullopt;
            }
        }
    }
    try {
        return detailOf < 0 ? BuildMainRows(inputs.diameter, inputs.capacity, layers)
                            : BuildDetailRows(detailOf, inputs.diameter, inputs.capacity, layers);
    } catch (const EOverfullSpool& error) {
        message(kLanguageTable.overfullSpool, error.NeededMetres());
        return std::nullopt;
    }
}

void MainFormBehaviour::btnCloseClick() { controls_.Close(); }

void MainFormBehaviour::btnCalculateClick() {
    controls_.ClearItems(ListControl::lbMain);
    controls_.ClearItems(ListControl::lbDetail);
    const std::optional<SpoolInputs> inputs = ReadInputs(controls_);
    if (!inputs) {
        ShowInputError();
        return;
    }
    const std::optional<std::vector<CapacityRow>> rows = RowsOnLayers(*inputs, -1);
    if (!rows) return;
    Fill(controls_, ListControl::lbMain, *rows);
}

// The detail rows come from the texts as they stand now, which may differ
// from those of the Calculate that filled the main list.
void MainFormBehaviour::lbMainClick() {
    controls_.ClearItems(ListControl::lbDetail);
    const int row = controls_.SelectedIndex(ListControl::lbMain);
    if (row < 0) return;
    const std::optional<SpoolInputs> inputs = ReadInputs(controls_);
    if (!inputs) {
        ShowInputError();
        return;
    }
    const std::optional<std::vector<CapacityRow>> rows = RowsOnLayers(*inputs, row);
    if (!rows) return;
    Fill(controls_, ListControl::lbDetail, *rows);
}

void MainFormBehaviour::cbLanguageChange() { ApplyLanguage(); }

void MainFormBehaviour::FormCreate() {
    DeclarePersistedParameters();
    // An index beyond the two items leaves none selected.
    controls_.SetLanguageIndex(ParamLanguage);
    controls_.SetText(TextControl::edKapacitet, FormatInteger(ParamCapacity));
    controls_.SetText(TextControl::edDiameter, FormatFixed(ParamDiameter, 2));
    controls_.InsertWindowMenuSeparator(kAboutSeparatorPosition);
    if (layers_ != nullptr) {
        DeclarePersistedLayers();
        layers_->SetLayers(LayersFromValue(ParamLayers));
    }
    ApplyLanguage();
    controls_.InsertWindowMenuItem(kAboutItemPosition, kAboutCommand, kAboutItemText);
}

// Nothing is written here: the settings unit writes what the parameters hold
// when the program ends. A text that does not parse leaves its parameter as
// it was and never holds up the close.
void MainFormBehaviour::FormCloseQuery(bool& canClose) {
    ParamLanguage = controls_.LanguageIndex();
    // A diameter beyond the double range (1e400) is an overflow, and the
    // window stays open.
    const NarrowedReal<double> diameter =
        ParseNarrowed<double>(controls_.Text(TextControl::edDiameter), BeyondRange::Fault);
    if (diameter.accepted) ParamDiameter = *diameter.value;
    const IntegerParse capacity = ParseInteger(controls_.Text(TextControl::edKapacitet));
    if (capacity.errorPos == 0) ParamCapacity = capacity.value;
    // Layers are kept as typed, parsed or not, like a list the user is
    // still writing.
    if (layers_ != nullptr) ParamLayers = LayersValue(layers_->Layers());
    canClose = true;
}

void MainFormBehaviour::ApplyLanguage() {
    const int language = controls_.LanguageIndex();
    const auto text = [language](const LanguageText& entry) { return InLanguage(entry, language); };
    controls_.SetText(TextControl::lbCapacity, text(kLanguageTable.capacityCaption));
    controls_.SetText(TextControl::lbDiameter, text(kLanguageTable.diameterCaption));
    controls_.SetText(TextControl::btnCalculate, text(kLanguageTable.calculateCaption));
    controls_.SetText(TextControl::btnClose, text(kLanguageTable.closeCaption));
    controls_.SetText(TextControl::lbDiamCapa1, text(kLanguageTable.columnHeading));
    controls_.SetText(TextControl::lbDiamCapa2, controls_.Text(TextControl::lbDiamCapa1));
    controls_.SetText(TextControl::lbLanguage, text(kLanguageTable.languageCaption));
    errorText_ = text(kLanguageTable.errorText);
}

CommandRoute MainFormBehaviour::HandleSystemCommand(SystemCommand command) {
    if (!IsAboutCommand(command)) return CommandRoute::PassOn;
    controls_.ShowAboutBox();
    return CommandRoute::Handled;
}

void MainFormBehaviour::ShowInputError() { controls_.ShowMessage(errorText_, kMessageCaption); }


}  // namespace windrake::window
