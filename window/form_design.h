#pragma once
// The two forms as designed: the main window from its design table
// (window/main_form_design.txt, made into window/main_form_controls.h), with
// what the front ends ask of it, and the About box's places; the design font.
// Every place and size is in pixels at 96 pixels per inch.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "window/control_design.h"
#include "window/main_form_controls.h"

namespace windrake::window {

// Labels size themselves to their caption: only left and top are designed.
struct LabelPlace {
    int left;
    int top;
};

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

namespace about_box_design {

inline constexpr int kClientWidth = 298;
inline constexpr int kClientHeight = 213;
inline constexpr int kProductNameFontHeight = -16;  // 12 points at 96 per inch

inline constexpr Bounds Panel1{8, 8, 281, 161};
// Within Panel1.
inline constexpr Bounds ProgramIcon{8, 8, 32, 32};
inline constexpr LabelPlace ProductName{64, 16};
inline constexpr int kProductNameHeight = 20;
inline constexpr Bounds Version{64, 40, 197, 13};
inline constexpr Bounds Copyright{8, 72, 265, 17};
inline constexpr Bounds Label1{8, 88, 265, 13};
inline constexpr Bounds Comments{8, 112, 265, 41};
// On the box.
inline constexpr Bounds OKButton{111, 180, 75, 25};

}  // namespace about_box_design

}  // namespace windrake::window
