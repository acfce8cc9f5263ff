#pragma once
// What the window's behaviour needs from a front end: the controls of TForm1
// by name, and the few things only the window system can do (a message box,
// the About box, the close, the window menu). A front end builds the real
// controls and answers these calls; the behaviour decides what to ask.
//
// Texts are single-byte texts in the Windows ANSI code page, as the user
// typed them or as the tables hold them.

#include <string>
#include <string_view>

#include "calc/capacity.h"
#include "window/system_menu_command.h"

namespace windrake::window {

// The controls with a text: the labels' and buttons' captions, the edits'
// contents.
enum class TextControl {
    lbCapacity,
    edKapacitet,
    lbDiameter,
    edDiameter,
    btnCalculate,
    btnClose,
    lbDiamCapa1,
    lbDiamCapa2,
    lbLanguage,
};

enum class ListControl { lbMain, lbDetail };

// The controls' names, which a front end gives the real controls where its
// toolkit has names (object names, element ids).
constexpr const char* ControlName(TextControl control) {
    switch (control) {
        case TextControl::lbCapacity: return "lbCapacity";
        case TextControl::edKapacitet: return "edKapacitet";
        case TextControl::lbDiameter: return "lbDiameter";
        case TextControl::edDiameter: return "edDiameter";
        case TextControl::btnCalculate: return "btnCalculate";
        case TextControl::btnClose: return "btnClose";
        case TextControl::lbDiamCapa1: return "lbDiamCapa1";
        case TextControl::lbDiamCapa2: return "lbDiamCapa2";
        case TextControl::lbLanguage: return "lbLanguage";
    }
    return "";
}

constexpr const char* ControlName(ListControl list) {
    return list == ListControl::lbMain ? "lbMain" : "lbDetail";
}

class FormControls {
public:
    virtual ~FormControls() = default;

    // A label sizes itself to the caption it is given.
    virtual std::string Text(TextControl control) const = 0;
    virtual void SetText(TextControl control, std::string_view text) = 0;

    virtual void ClearItems(ListControl list) = 0;
    // A list shows the row as its text form (RowText); a front end that also
    // draws the rows (the page's chart) has them as data.
    virtual void AddItem(ListControl list, const CapacityRow& row) = 0;
    // −1 when no row is selected.
    virtual int SelectedIndex(ListControl list) const = 0;

    // The item index of cbLanguage: 0 English, 1 Dansk, −1 none. Setting it
    // does not raise the drop-down's change event, and an index outside its
    // items leaves none selected.
    virtual int LanguageIndex() const = 0;
    virtual void SetLanguageIndex(int index) = 0;

    // A modal message box owned by the window: the text, the caption, one OK
    // button and no icon. Returns once the user has closed it.
    virtual void ShowMessage(std::string_view text, std::string_view caption) = 0;
    // A new About box owned by the window, shown modally and released after.
    virtual void ShowAboutBox() = 0;
    // The platform's close of the window, which asks FormCloseQuery.
    virtual void Close() = 0;

    // Into the window's own copy of its window menu, by position, as
    // InsertMenuItemA does; a failure is not reported. (Not named after the
    // Win32 call: <windows.h> has that name as a macro.)
    virtual void InsertWindowMenuSeparator(int position) = 0;
    virtual void InsertWindowMenuItem(int position, SystemCommand command,
                                      std::string_view text) = 0;
};

}  // namespace windrake::window
