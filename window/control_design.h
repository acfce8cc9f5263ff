#pragma once
// What the design table (window/main_form_design.txt) says of a form and of
// each of its controls, as the C++ front ends read it. The table itself is
// made from that file at configure time (window/main_form_controls.h for
// the main window, window/form_places.h for the other forms), as the page's
// placement and the scripts' are.

#include <optional>
#include <string_view>

namespace windrake::window {

struct Bounds {
    int left;
    int top;
    int width;
    int height;
};

// The form: its name, caption, designed position on the screen and client
// area.
struct FormDesign {
    std::string_view name;
    std::string_view caption;
    Bounds bounds;
};

enum class ControlKind { Label, Edit, Button, List, Combo };

// What the dialog keyboard gives a button: Enter presses the default one,
// Escape the cancel one.
enum class ControlRole { None, Default, Cancel };

// The controls of the main window, in the table's order (declared with the
// table).
enum class Control : int;

inline constexpr int kNoTabStop = -1;
// A label's width, which follows its caption.
inline constexpr int kFitsCaption = 0;

struct ControlDesign {
    std::string_view name;
    ControlKind kind;
    // False for a control that only some front ends have (the page's chart
    // and layer panel): it has no place on the designed form.
    bool placed;
    Bounds bounds;  // pixels at 96 per inch within the client area
    int tabIndex;   // kNoTabStop for none
    ControlRole role;
    std::optional<Control> names;  // a label: the control it names
    int itemHeight;                // a list's or a drop-down's rows, pixels
    int tabWidth;                  // a list's tab stop, dialog units
    int frame;                     // a list's frame on each side, pixels
    std::string_view text;         // an edit's text before the window is created
};

}  // namespace windrake::window
