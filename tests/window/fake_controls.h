#pragma once
// The controls of TForm1 as plain data, for the behaviour's tests: what each
// shows, what the window system was asked to do, and in which order.

#include <map>
#include <string>
#include <vector>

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

    std::map<TextControl, std::string> texts{{TextControl::edKapacitet, "100"},
                                             {TextControl::edDiameter, "0.40"}};
    std::vector<std::string> mainRows;
    std::vector<std::string> detailRows;
    int mainSelection = -1;
    int language = -1;
    std::vector<Message> messages;
    std::vector<MenuInsertion> menu;
    int aboutBoxes = 0;
    int closes = 0;
    // One line per call that changes something, in order: "set lbCapacity",
    // "clear lbMain", "separator 7", "item 8", ...
    std::vector<std::string> log;

    std::string Text(TextControl control) const override {
        const auto found = texts.find(control);
        return found == texts.end() ? std::string() : found->second;
    }
    void SetText(TextControl control, std::string_view text) override {
        texts[control] = std::string(text);
        log.push_back("set " + std::string(ControlName(control)));
    }
    void ClearItems(ListControl list) override {
        Rows(list).clear();
        if (list == ListControl::lbMain) mainSelection = -1;
        log.push_back(list == ListControl::lbMain ? "clear lbMain" : "clear lbDetail");
    }
    void AddItem(ListControl list, const CapacityRow& row) override {
        Rows(list).push_back(RowText(row));
    }
    int SelectedIndex(ListControl list) const override {
        return list == ListControl::lbMain ? mainSelection : -1;
    }
    int LanguageIndex() const override { return language; }
    void SetLanguageIndex(int index) override { language = index == 0 || index == 1 ? index : -1; }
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

private:
    std::vector<std::string>& Rows(ListControl list) {
        return list == ListControl::lbMain ? mainRows : detailRows;
    }
};

}  // namespace windrake::window::testing
