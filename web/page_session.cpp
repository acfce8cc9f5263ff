#include "web/page_session.h"

#include <utility>

#include "calc/error_report.h"
#include "calc/extended.h"
#include "settings/IniMgr.h"
#include "window/form_design.h"
#include "window/persisted_parameters.h"

namespace windrake::web {

PageSession::PageSession(window::FormControls& controls, ErrorReport report,
                         window::LayerSource* layers)
    : behaviour_(controls), report_(std::move(report)) {
    behaviour_.SetLayerSource(layers);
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
            report_(text, std::string(window::kMainForm.caption));
        } catch (...) {
            // A report that fails in turn leaves the page as it is.
        }
    }
}

void PageSession::FormCreate() {
    Run([this] { behaviour_.FormCreate(); });
}

namespace {

// The kept parameter that the user edits through a control, if any.
const void* EditedParameter(window::Control control) {
    switch (control) {
        case window::Control::edKapacitet: return &window::ParamCapacity;
        case window::Control::edDiameter: return &window::ParamDiameter;
        case window::Control::cbLanguage: return &window::ParamLanguage;
        case window::Control::btnAddLayer:
        case window::Control::btnRemoveLayer:
        case window::Control::edLayer: return &window::ParamLayers;
        default: return nullptr;
    }
}

}  // namespace

void PageSession::ControlEvent(window::Control control) {
    if (const void* parameter = EditedParameter(control)) IniMgr::MarkEdited(parameter);
    Run([this, control] { behaviour_.ControlEvent(control); });
}

void PageSession::WindowMenuCommand(window::SystemCommand command) {
    Run([this, command] { behaviour_.RouteSystemCommand(command); });
}

void PageSession::Close() {
    Run([this] {
        bool canClose = false;
        behaviour_.FormCloseQuery(canClose, window::CloseKind::Final);
        IniMgr::WriteChangedSettings();
    });
}

}  // namespace windrake::web
