#pragma once
// The controls of TForm1 as plain data, for the behaviour's tests: what each
// shows, what the window system was asked to do, and in which order.

#include <map>
#include <string>
#include <vector>

#include "languages/language_table.h"
#include "window/form_controls.h"

namespace windrake::window::testing {

class FakeControls final : public FormControls {
public:
    struct Message {
        std::string text;
        std::string caption;
    };
    struct MenuInsertion {
        int position;
        bool separator;
        SystemCommand command;
        std::string text;
    };

    std::map<Control, std::string> texts{{Control::edKapacitet, "100"},
                                         {Control::edDiameter, "0.40"}};
    std::map<Control, std::string> descriptions;
    std::vector<std::string> mainRows;
    std::vector<std::string> detailRows;
    int mainSelection = -1;
    // cbLanguage's items, as given, and its item index.
    std::vector<DropDownItem> languageItems = LanguageItems(kLanguages);
    int language = -1;
    // A desktop front end has only the controls placed on the form and takes
    // nothing for the others; the page has them all.
    bool pageControls = false;
    std::vector<Message> messages;
    std::vector<std::string> announcements;
    std::vector<MenuInsertion> menu;
    int aboutBoxes = 0;
    int closes = 0;
    // One line per call that changes something, in order: "set lbCapacity",
    // "clear lbMain", "separator 7", "item 8", ...
    std::vector<std::string> log;

    std::string Text(Control control) const override {
        const auto found = texts.find(control);
        return found == texts.end() ? std::string() : found->second;
    }
    void SetText(Control control, std::string_view text) override {
        if (!Design(control).placed && !pageControls) return;
        texts[control] = std::string(text);
        log.push_back("set " + std::string(ControlName(control)));
    }
    void SetDescription(Control control, std::string_view text) override {
        descriptions[control] = std::string(text);
    }
    void Announce(std::string_view text) override {
        announcements.emplace_back(text);
        log.push_back("announce");
    }
    void ClearItems(Control list) override {
        Rows(list).clear();
        if (list == Control::lbMain) mainSelection = -1;
        log.push_back("clear " + std::string(ControlName(list)));
    }
    void AddItem(Control list, const CapacityRow& row) override {
        Rows(list).push_back(RowText(row));
    }
    int SelectedIndex(Control list) const override {
        return list == Control::lbMain ? mainSelection : -1;
    }
    // The one drop-down is cbLanguage.
    void SetItems(Control dropDown, const std::vector<DropDownItem>& items) override {
        languageItems = items;
        language = -1;
        log.push_back("items " + std::string(ControlName(dropDown)));
    }
    int ItemIndex(Control /*dropDown*/) const override { return language; }
    void SetItemIndex(Control /*dropDown*/, int index) override {
        language = index >= 0 && index < static_cast<int>(languageItems.size()) ? index : -1;
    }
    void ShowMessage(std::string_view text, std::string_view caption) override {
        messages.push_back({std::string(text), std::string(caption)});
    }
    void ShowAboutBox() override { ++aboutBoxes; }
    void Close() override { ++closes; }
    void InsertWindowMenuSeparator(int position) override {
        menu.push_back({position, true, 0, {}});
        log.push_back("separator " + std::to_string(position));
    }
    void InsertWindowMenuItem(int position, SystemCommand command, std::string_view text) override {
        menu.push_back({position, false, command, std::string(text)});
        log.push_back("item " + std::to_string(position));
    }

    static std::vector<DropDownItem> LanguageItems(Languages languages) {
        std::vector<DropDownItem> items;
        for (const Language& each : languages) items.push_back({std::string(each.item), std::string(each.tag)});
        return items;
    }

private:
    std::vector<std::string>& Rows(Control list) {
        return list == Control::lbMain ? mainRows : detailRows;
    }
};

}  // namespace windrake::window::testing
