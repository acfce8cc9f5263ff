#include <emscripten.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/browser/js_text.h"
#include "web/page_bridge.h"
#include "window/about_texts.h"
#include "window/language_table.h"

namespace {

EM_JS(char*, page_text, (const char* name), {
    return windrake_text_to_c(Module['page'].text(UTF8ToString(name)));
});

EM_JS(void, page_set_text, (const char* name, const char* text), {
    Module['page'].setText(UTF8ToString(name), UTF8ToString(text));
});

EM_JS(void, page_clear_items, (const char* list), {
    Module['page'].clearItems(UTF8ToString(list));
});

EM_JS(void, page_add_item, (const char* list, const char* text), {
    Module['page'].addItem(UTF8ToString(list), UTF8ToString(text));
});

EM_JS(int, page_selected_index, (const char* list), {
    return Module['page'].selectedIndex(UTF8ToString(list)) | 0;
});

EM_JS(int, page_language_index, (), { return Module['page'].languageIndex() | 0; });

EM_JS(void, page_set_language_index, (int index), { Module['page'].setLanguageIndex(index); });

EM_JS(void, page_show_message, (const char* method, const char* text, const char* caption), {
    Module['page'][UTF8ToString(method)](UTF8ToString(text), UTF8ToString(caption));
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

EM_JS(void, page_add_layer, (const char* length, const char* diameter), {
    Module['page'].addLayer(UTF8ToString(length), UTF8ToString(diameter));
});

std::string Js(std::string_view text) { return windrake::browser::JsText(text); }

}  // namespace

namespace windrake::web {

std::string PageControls::Text(window::TextControl control) const {
    return browser::TextFromJs(page_text(window::ControlName(control))).value_or("");
}

void PageControls::SetText(window::TextControl control, std::string_view text) {
    page_set_text(window::ControlName(control), Js(text).c_str());
}

void PageControls::ClearItems(window::ListControl list) {
    page_clear_items(window::ControlName(list));
}

void PageControls::AddItem(window::ListControl list, std::string_view text) {
    page_add_item(window::ControlName(list), Js(text).c_str());
}

int PageControls::SelectedIndex(window::ListControl list) const {
    return page_selected_index(window::ControlName(list));
}

int PageControls::LanguageIndex() const { return page_language_index(); }

void PageControls::SetLanguageIndex(int index) { page_set_language_index(index); }

void PageControls::ShowMessage(std::string_view text, std::string_view caption) {
    page_show_message("showMessage", Js(text).c_str(), Js(caption).c_str());
}

void PageControls::ShowAboutBox() {
    page_show_about_box(Js(window::kAboutCaption).c_str(), Js(window::kAboutProductName).c_str(),
                        Js(window::kAboutVersion).c_str(), Js(window::kAboutCopyright).c_str(),
                        Js(window::kAboutAuthorCredit).c_str(), Js(window::kAboutComments).c_str(),
                        Js(window::kAboutOkCaption).c_str());
}

void PageControls::Close() { page_close(); }

void PageControls::InsertWindowMenuSeparator(int position) { page_insert_separator(position); }

void PageControls::InsertWindowMenuItem(int position, window::SystemCommand command,
                                        std::string_view text) {
    page_insert_item(position, static_cast<int>(command), Js(text).c_str());
}

void ShowErrorReport(const std::string& text, const std::string& caption) {
    page_show_message("showErrorReport", Js(text).c_str(), Js(caption).c_str());
}

std::vector<window::LayerTexts> PageLayers::Layers() const {
    std::vector<window::LayerTexts> layers(static_cast<std::size_t>(std::max(page_layer_count(), 0)));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const int index = static_cast<int>(i);
        layers[i] = {browser::TextFromJs(page_layer_text(index, 0)).value_or(""),
                     browser::TextFromJs(page_layer_text(index, 1)).value_or("")};
    }
    return layers;
}

void PageLayers::SetLayers(const std::vector<window::LayerTexts>& layers) {
    page_clear_layers();
    for (const window::LayerTexts& layer : layers)
        page_add_layer(Js(layer.length).c_str(), Js(layer.diameter).c_str());
}

void ApplyPageLanguage() {
    const int language = page_language_index();
    const auto& table = window::kLanguageTable;
    const std::pair<const char*, const window::LanguageText*> texts[] = {
        {"chartDiameterAxis", &table.chartDiameterAxis},
        {"chartCapacityAxis", &table.chartCapacityAxis},
        {"layersCaption", &table.layersCaption},
        {"layerLengthCaption", &table.layerLengthCaption},
        {"layerDiameterCaption", &table.layerDiameterCaption},
        {"btnAddLayer", &table.addLayerCaption},
        {"btnRemoveLayer", &table.removeLayerCaption},
        {"layersNote", &table.layersNote},
    };
    for (const auto& [name, text] : texts)
        page_set_text(name, Js(window::InLanguage(*text, language)).c_str());
}

}  // namespace windrake::web
