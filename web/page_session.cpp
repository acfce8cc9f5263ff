#include "web/page_session.h"

#include <utility>

#include "calc/error_report.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "settings/IniMgr.h"
#include "window/form_design.h"

namespace windrake::web {

namespace {

// The page's controls as they are, but with no diameter text: the close query
// over them keeps the stored diameter and copies everything else.
class WithoutDiameter final : public window::FormControls {
public:
    explicit WithoutDiameter(window::FormControls& controls) : controls_(controls) {}

    std::string Text(window::TextControl control) const override {
        return control == window::TextControl::edDiameter ? std::string() : controls_.Text(control);
    }
    void SetText(window::TextControl control, std::string_view text) override {
        controls_.SetText(control, text);
    }
    void ClearItems(window::ListControl list) override { controls_.ClearItems(list); }
    void AddItem(window::ListControl list, const CapacityRow& row) override {
        controls_.AddItem(list, row);
    }
    int SelectedIndex(window::ListControl list) const override { return controls_.SelectedIndex(list); }
    int LanguageIndex() const override { return controls_.LanguageIndex(); }
    void SetLanguageIndex(int index) override { controls_.SetLanguageIndex(index); }
    void ShowMessage(std::string_view text, std::string_view caption) override {
        controls_.ShowMessage(text, caption);
    }
    void ShowAboutBox() override { controls_.ShowAboutBox(); }
    void Close() override { controls_.Close(); }
    void InsertWindowMenuSeparator(int position) override {
        controls_.InsertWindowMenuSeparator(position);
    }
    void InsertWindowMenuItem(int position, window::SystemCommand command,
                              std::string_view text) override {
        controls_.InsertWindowMenuItem(position, command, text);
    }

private:
    window::FormControls& controls_;
};

}  // namespace

PageSession::PageSession(window::FormControls& controls, ErrorReport report,
                         window::LayerSource* layers)
    : controls_(controls), layers_(layers), behaviour_(controls), report_(std::move(report)) {
    behaviour_.SetLayerSource(layers_);
    IniMgr::Start();
}

template <typename Handler>
void PageSession::Run(Handler&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        // As the desktop's default report: the next computation starts from
        // the program's floating-point state.
        StartFloatingPointEnvironment();
        const std::string text = ErrorReportText(CurrentErrorMessage());
        try {
            report_(text, std::string(window::main_form_design::kCaption));
        } catch (...) {
            // A report that fails in turn leaves the page as it is.
        }
    }
}

void PageSession::FormCreate() {
    Run([this] { behaviour_.FormCreate(); });
}

void PageSession::btnCalculateClick() {
    Run([this] { behaviour_.btnCalculateClick(); });
}

void PageSession::lbMainClick() {
    Run([this] { behaviour_.lbMainClick(); });
}

void PageSession::cbLanguageChange() {
    Run([this] { behaviour_.cbLanguageChange(); });
}

void PageSession::HandleSystemCommand(window::SystemCommand command) {
    Run([this, command] { behaviour_.HandleSystemCommand(command); });
}

void PageSession::Close() {
    Run([this] {
        bool canClose = false;
        try {
            behaviour_.FormCloseQuery(canClose);
        } catch (const EOverflow&) {
            WithoutDiameter controls(controls_);
            window::MainFormBehaviour withoutDiameter(controls);
            withoutDiameter.SetLayerSource(layers_);
            withoutDiameter.FormCloseQuery(canClose);
        }
        IniMgr::WriteAllSettings();
    });
}

}  // namespace windrake::web
