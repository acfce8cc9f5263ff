#pragma once
// What the window's behaviour needs from a front end: the controls of TForm1
// by the design table's Control, and the few things only the window system
// can do (a message box, the About box, the close, the window menu). A front
// end builds the real controls and answers these calls; the behaviour decides
// what to ask.
//
// A control that the front end does not have (one of the table's controls
// with no place, which only the page shows) reads as the empty text and
// takes texts and rows without a word.
//
// Texts are single-byte texts in the Windows ANSI code page (1252), as the
// user typed them or as the tables hold them.

#include <string>
#include <string_view>
#include <vector>

#include "calc/capacity.h"
#include "window/form_design.h"
#include "window/system_menu_command.h"

namespace windrake::window {

struct DropDownItem {
    std::string text;
    std::string language;

    friend bool operator==(const DropDownItem&, const DropDownItem&) = default;
};

class FormControls {
public:
    virtual ~FormControls() = default;

    // A label's or a button's caption, an edit's contents. A label sizes
    // itself to the caption it is given.
    virtual std::string Text(Control control) const = 0;
    virtual void SetText(Control control, std::string_view text) = 0;
    // What a screen reader says of a control after its name; nothing on the
    // screen changes. (Names need no call: each control is named after the
    // label that the design table gives it.)
    virtual void SetDescription(Control control, std::string_view text) = 0;
    // Tells a screen reader what just happened where the user did not look,
    // in words it speaks at once ("30 rows"); the focus stays where it is and
    // nothing on the screen changes. A front end with no way to tell one
    // says nothing.
    virtual void Announce(std::string_view text) { static_cast<void>(text); }

    // The lists.
    virtual void ClearItems(Control list) = 0;
    // A list shows the row as its text form (RowText); a front end that also
    // draws the rows (the page's chart) has them as data.
    virtual void AddItem(Control list, const CapacityRow& row) = 0;
    // −1 when no row is selected.
    virtual int SelectedIndex(Control list) const = 0;

    // The drop-downs. Their items replace any before, none of them
    // selected; an item's language (a BCP 47 tag, empty for the window's
    // own) is the one its text is written in, for a front end that tells a
    // screen reader how to say it.
    virtual void SetItems(Control dropDown, const std::vector<DropDownItem>& items) = 0;
    // −1 when no item is selected. Setting it does not raise the drop-down's
    // change event, and an index outside its items leaves none selected.
    virtual int ItemIndex(Control dropDown) const = 0;
    virtual void SetItemIndex(Control dropDown, int index) = 0;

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
