#pragma once
// The two forms as designed: every place and size in pixels at 96 pixels per
// inch, within the client area (the About box's panel rows within the panel),
// the fonts, and the texts the form resources hold before any code runs.
// Both front ends build their windows from these figures.

#include <array>
#include <string_view>

namespace windrake::window {

struct Bounds {
    int left;
    int top;
    int width;
    int height;
};

// Labels size themselves to their caption: only left and top are designed.
struct LabelPlace {
    int left;
    int top;
};

inline constexpr std::string_view kDesignFontFace = "MS Sans Serif";
inline constexpr int kDesignFontHeight = -11;  // pixels: 8 points at 96 per inch

namespace main_form_design {

inline constexpr std::string_view kName = "Form1";
inline constexpr std::string_view kCaption = "Windrake";
inline constexpr int kLeft = 192;
inline constexpr int kTop = 107;
inline constexpr int kClientWidth = 328;
inline constexpr int kClientHeight = 262;

inline constexpr int kLabelHeight = 13;
inline constexpr LabelPlace lbCapacity{8, 8};
inline constexpr LabelPlace lbDiameter{8, 32};
inline constexpr LabelPlace lbDiamCapa1{8, 64};
inline constexpr LabelPlace lbDiamCapa2{168, 64};
inline constexpr LabelPlace lbLanguage{8, 240};

inline constexpr Bounds edKapacitet{152, 5, 89, 21};
inline constexpr Bounds edDiameter{152, 29, 89, 21};
inline constexpr Bounds btnCalculate{248, 5, 75, 25};
inline constexpr Bounds btnClose{248, 30, 75, 25};
inline constexpr Bounds lbMain{8, 80, 153, 153};
inline constexpr Bounds lbDetail{168, 80, 153, 153};
inline constexpr Bounds cbLanguage{72, 237, 249, 21};

inline constexpr int kListItemHeight = 13;
inline constexpr int kListTabWidth = 30;  // dialog units

// The edits' texts in the form resource, replaced by FormCreate.
inline constexpr std::string_view kCapacityText = "100";
inline constexpr std::string_view kDiameterText = "0.40";
// The drop-down's items, each language by its own name; index 0 and 1.
inline constexpr std::array<std::string_view, 2> kLanguageItems{"English", "Dansk"};

}  // namespace main_form_design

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
