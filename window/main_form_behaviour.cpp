#include "window/main_form_behaviour.h"

#include <optional>
#include <string_view>
#include <vector>

#include "calc/capacity.h"
#include "calc/input_values.h"
#include "calc/narrowed_real.h"
#include "calc/number_text.h"
#include "window/language_table.h"
#include "window/persisted_parameters.h"

namespace windrake::window {

namespace {

constexpr std::string_view kMessageCaption = "Windrake";

std::optional<SpoolInputs> ReadInputs(const FormControls& controls) {
    return ParseSpoolInputs(controls.Text(TextControl::edKapacitet),
                            controls.Text(TextControl::edDiameter));
}

void Fill(FormControls& controls, ListControl list, const std::vector<CapacityRow>& rows) {
    for (const CapacityRow& row : rows) controls.AddItem(list, RowText(row));
}

}  // namespace

void MainFormBehaviour::btnCloseClick() { controls_.Close(); }

void MainFormBehaviour::btnCalculateClick() {
    controls_.ClearItems(ListControl::lbMain);
    controls_.ClearItems(ListControl::lbDetail);
    const std::optional<SpoolInputs> inputs = ReadInputs(controls_);
    if (!inputs) {
        ShowInputError();
        return;
    }
    Fill(controls_, ListControl::lbMain, BuildMainRows(inputs->diameter, inputs->capacity));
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
    Fill(controls_, ListControl::lbDetail,
         BuildDetailRows(row, inputs->diameter, inputs->capacity));
}

void MainFormBehaviour::cbLanguageChange() { ApplyLanguage(); }

void MainFormBehaviour::FormCreate() {
    DeclarePersistedParameters();
    // An index beyond the two items leaves none selected.
    controls_.SetLanguageIndex(ParamLanguage);
    controls_.SetText(TextControl::edKapacitet, FormatInteger(ParamCapacity));
    controls_.SetText(TextControl::edDiameter, FormatFixed(ParamDiameter, 2));
    controls_.InsertWindowMenuSeparator(kAboutSeparatorPosition);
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
