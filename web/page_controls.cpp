#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "calc/number_text.h"
#include "platform/browser/js_text.h"
#include "web/page_bridge.h"
#include "window/about_texts.h"
#include "window/form_design.h"

namespace {

// The message box's one button: the page stands in for the system's box.
constexpr std::string_view kMessageBoxOk = "OK";

// page.build's form, gathered one piece at a time.
EM_JS(void, page_build_start,
      (const char* caption, const char* defaultButton, const char* cancelButton,
       const char* okCaption),
      {
          Module['windrakeForm'] = {
              caption: UTF8ToString(caption),
              controls: [],
              defaultButton: UTF8ToString(defaultButton),
              cancelButton: UTF8ToString(cancelButton),
              languages: [],
              okCaption: UTF8ToString(okCaption),
          };
      });

EM_JS(void, page_build_control, (const char* name), {
    Module['windrakeForm'].controls.push(UTF8ToString(name));
});

EM_JS(void, page_build_language, (const char* item, const char* lang), {
    Module['windrakeForm'].languages.push({ item: UTF8ToString(item), lang: UTF8ToString(lang) });
});

EM_JS(void, page_build, (), {
    const form = Module['windrakeForm'];
    delete Module['windrakeForm'];
    Module['page'].build(form);
});

EM_JS(char*, page_text, (const char* name), {
    return windrake_text_to_c(Module['page'].text(UTF8ToString(name)));
});

// The texts a user typed or stored cross with their length (js_text.h).
EM_JS(void, page_set_text, (const char* name, const char* text, int length), {
    Module['page'].setText(UTF8ToString(name), windrake_text_from_c(text, length));
});

EM_JS(void, page_set_description, (const char* name, const char* text), {
    Module['page'].setDescription(UTF8ToString(name), UTF8ToString(text));
});

EM_JS(void, page_clear_items, (const char* list), {
    Module['page'].clearItems(UTF8ToString(list));
});

// The row as the list shows it, and as data for whoever draws it otherwise:
// its label, its capacity as the table writes it and as a number.
EM_JS(void, page_add_item,
      (const char* list, const char* text, const char* label, const char* capacity, double value), {
    Module['page'].addItem(UTF8ToString(list), {
        text: UTF8ToString(text),
        label: UTF8ToString(label),
        capacity: UTF8ToString(capacity),
        value: value,
    });
});

EM_JS(int, page_selected_index, (const char* list), {
    return Module['page'].selectedIndex(UTF8ToString(list)) | 0;
});

EM_JS(int, page_language_index, (), { return Module['page'].languageIndex() | 0; });

EM_JS(void, page_set_language_index, (int index), { Module['page'].setLanguageIndex(index); });

EM_JS(void, page_show_message,
      (const char* method, const char* text, int length, const char* caption), {
    Module['page'][UTF8ToString(method)](windrake_text_from_c(text, length), UTF8ToString(caption));
});

EM_JS(void, page_show_about_box,
      (const char* caption, const char* productName, const char* version, const char* copyright,
       const char* authorCredit, const char* comments, const char* okCaption),
      {
          Module['page'].showAboutBox({
              caption: UTF8ToString(caption),
              productName: UTF8ToString(productName),
              version: UTF8ToString(version),
              copyright: UTF8ToString(copyright),
              authorCredit: UTF8ToString(authorCredit),
              comments: UTF8ToString(comments),
              okCaption: UTF8ToString(okCaption),
          });
      });

EM_JS(void, page_close, (), { Module['page'].close(); });

EM_JS(void, page_insert_separator, (int position), {
    Module['page'].insertWindowMenuSeparator(position);
});

EM_JS(void, page_insert_item, (int position, int command, const char* text), {
    Module['page'].insertWindowMenuItem(position, command >>> 0, UTF8ToString(text));
});

EM_JS(int, page_layer_count, (), { return Module['page'].layerCount() | 0; });

EM_JS(char*, page_layer_text, (int index, int field), {
    return windrake_text_to_c(Module['page'].layerText(index, field));
});

EM_JS(void, page_clear_layers, (), { Module['page'].clearLayers(); });

EM_JS(void, page_add_layer,
      (const char* length, int lengthSize, const char* diameter, int diameterSize), {
    Module['page'].addLayer(windrake_text_from_c(length, lengthSize),
                            windrake_text_from_c(diameter, diameterSize));
});

std::string Js(std::string_view text) { return windrake::browser::JsText(text); }

int Size(const std::string& utf8) { return static_cast<int>(utf8.size()); }

// The table's names are literals, so their views end in a terminator.
const char* Name(windrake::window::Control control) {
    return windrake::window::ControlName(control).data();
}

}  // namespace

namespace windrake::web {

namespace {

class Controls final : public window::FormControls {
public:
    std::string Text(window::Control control) const override {
        return browser::TextFromJs(page_text(Name(control))).value_or("");
    }
    void SetText(window::Control control, std::string_view text) override {
        const std::string utf8 = Js(text);
        page_set_text(Name(control), utf8.data(), Size(utf8));
    }
    void SetDescription(window::Control control, std::string_view text) override {
        page_set_description(Name(control), Js(text).c_str());
    }
    // The page's live region (tablesFilled) is told; it speaks of the rows
    // shown, so it falls silent when the main list is emptied.
    void Announce(std::string_view text) override { SetText(window::Control::tablesFilled, text); }
    void ClearItems(window::Control list) override {
        page_clear_items(Name(list));
        if (list == window::Control::lbMain) Announce("");
    }
    void AddItem(window::Control list, const CapacityRow& row) override {
        page_add_item(Name(list), Js(RowText(row)).c_str(), Js(row.label).c_str(),
                      FormatInteger(row.capacity).c_str(), static_cast<double>(row.capacity));
    }
    int SelectedIndex(window::Control list) const override { return page_selected_index(Name(list)); }
    int LanguageIndex() const override { return page_language_index(); }
    void SetLanguageIndex(int index) override { page_set_language_index(index); }
    void ShowMessage(std::string_view text, std::string_view caption) override {
        const std::string utf8 = Js(text);
        page_show_message("showMessage", utf8.data(), Size(utf8), Js(caption).c_str());
    }
    void ShowAboutBox() override {
        page_show_about_box(Js(window::kAboutCaption).c_str(), Js(window::kAboutProductName).c_str(),
                            Js(window::kAboutVersion).c_str(), Js(window::kAboutCopyright).c_str(),
                            Js(window::kAboutAuthorCredit).c_str(),
                            Js(window::kAboutComments).c_str(), Js(window::kAboutOkCaption).c_str());
    }
    void Close() override { page_close(); }
    void InsertWindowMenuSeparator(int position) override { page_insert_separator(position); }
    void InsertWindowMenuItem(int position, window::SystemCommand command,
                              std::string_view text) override {
        page_insert_item(position, static_cast<int>(command), Js(text).c_str());
    }
};

class PanelLayers final : public window::LayerSource {
public:
    std::vector<window::LayerTexts> Layers() const override {
        std::vector<window::LayerTexts> layers(static_cast<std::size_t>(std::max(page_layer_count(), 0)));
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const int index = static_cast<int>(i);
            layers[i] = {browser::TextFromJs(page_layer_text(index, 0)).value_or(""),
                         browser::TextFromJs(page_layer_text(index, 1)).value_or("")};
        }
        return layers;
    }
    void SetLayers(const std::vector<window::LayerTexts>& layers) override {
        page_clear_layers();
        for (const window::LayerTexts& layer : layers) AddLayer(layer);
    }
    void AddLayer(const window::LayerTexts& layer) override {
        const std::string length = Js(layer.length);
        const std::string diameter = Js(layer.diameter);
        page_add_layer(length.data(), Size(length), diameter.data(), Size(diameter));
    }
};

}  // namespace

window::FormControls& PageControls() {
    static Controls controls;
    return controls;
}

window::LayerSource& PageLayers() {
    static PanelLayers layers;
    return layers;
}

void BuildPage(Languages languages) {
    page_build_start(Js(window::kMainForm.caption).c_str(), Name(window::kDefaultButton),
                     Name(window::kCancelButton), Js(kMessageBoxOk).c_str());
    for (std::size_t i = 0; i < window::kControlCount; ++i) page_build_control(Name(window::ControlAt(i)));
    for (const Language& language : languages) {
        page_build_language(Js(language.item).c_str(), Js(language.tag).c_str());
    }
    page_build();
}

void ShowErrorReport(const std::string& text, const std::string& caption) {
    const std::string utf8 = Js(text);
    page_show_message("showErrorReport", utf8.data(), Size(utf8), Js(caption).c_str());
}

}  // namespace windrake::web
