#pragma once
// The forms as designed, from the design table (window/main_form_design.txt):
// the main window (made into window/main_form_controls.h) with what the front
// ends ask of it, and the About box (window/form_places.h); the design fonts.
// Every place and size is in pixels at 96 pixels per inch.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "window/control_design.h"
#include "window/form_places.h"
#include "window/main_form_controls.h"

namespace windrake::window {

inline constexpr std::string_view kDesignFontFace = "MS Sans Serif";
inline constexpr int kDesignFontHeight = -11;  // pixels: 8 points at 96 per inch

inline constexpr std::size_t kControlCount = kMainFormControls.size();

constexpr const ControlDesign& Design(Control control) {
    return kMainFormControls[static_cast<std::size_t>(control)];
}

constexpr std::string_view ControlName(Control control) { return Design(control).name; }

constexpr Control ControlAt(std::size_t index) { return static_cast<Control>(index); }

// The control of a role: exactly one has each of Default and Cancel.
constexpr Control ControlWithRole(ControlRole role) {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kMainFormControls[i].role == role) return ControlAt(i);
    }
    return ControlAt(kControlCount);  // no such control: the check below stops the build
}
inline constexpr Control kDefaultButton = ControlWithRole(ControlRole::Default);
inline constexpr Control kCancelButton = ControlWithRole(ControlRole::Cancel);
static_assert(kDefaultButton != ControlAt(kControlCount) && kCancelButton != ControlAt(kControlCount),
              "the design table has no default or no cancel button");

// The label that names a control, if one does.
constexpr std::optional<Control> LabelOf(Control control) {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kMainFormControls[i].names == control) return ControlAt(i);
    }
    return std::nullopt;
}

// The controls with a tab stop, in tab order.
inline constexpr auto kTabOrder = [] {
    constexpr std::size_t count = static_cast<std::size_t>(
        std::count_if(kMainFormControls.begin(), kMainFormControls.end(),
                      [](const ControlDesign& c) { return c.tabIndex != kNoTabStop; }));
    std::array<Control, count> order{};
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const int tab = kMainFormControls[i].tabIndex;
        if (tab != kNoTabStop) order.at(static_cast<std::size_t>(tab)) = ControlAt(i);
    }
    return order;
}();

// The About box's places are kAboutBoxDesign's (window/form_places.h); its
// product name is drawn larger.
inline constexpr int kProductNameFontHeight = -16;  // 12 points at 96 per inch

}  // namespace windrake::window
