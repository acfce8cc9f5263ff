// The `page` object the module calls (its methods and their arguments:
// web/page_contract.txt), each carried out by the script of its concern. This
// file holds no caption, message, parse rule or stored default: every text
// the user reads comes from the module.
//
//   windrake.page
'use strict';

(() => {
  const { byId, captions, lists, boxes, windowMenu, layers } = windrake;
  const edits = new Map([['edKapacitet', byId('edKapacitet')], ['edDiameter', byId('edDiameter')]]);

  // A live region (tablesFilled) speaks when its text changes after the
  // screen reader has seen it empty: the same words as last time, emptied
  // and refilled within one task, would change nothing it hears.
  let announcing = 0;
  function announce(element, text) {
    clearTimeout(announcing);
    element.textContent = '';
    if (text) announcing = setTimeout(() => { element.textContent = text; }, 100);
  }

  windrake.page = {
    build(form) {
      windrake.form = form;
      byId('caption').textContent = form.caption;
      for (const id of ['messageOk', 'helpOk']) byId(id).textContent = form.okCaption;
    },
    text(name) {
      const edit = edits.get(name);
      return edit ? edit.value : (captions.get(name) ?? '');
    },
    setText(name, text) {
      const edit = edits.get(name);
      if (edit) {
        edit.value = text;
        return;
      }
      // Kept also for a control the page has none of (btnClose: a browser
      // closes its tabs itself) or draws anew (the chart's axes). A caption
      // shown again elsewhere (the chart's axes as the tables' heads, Help
      // as its box's caption) is shown there as it stands.
      captions.set(name, text);
      for (const element of document.querySelectorAll(`[data-caption="${name}"]`)) element.textContent = text;
      const element = byId(name);
      if (name.startsWith('chart')) {
        windrake.chart.draw();
      } else if (element?.getAttribute('role') === 'status') {
        announce(element, text);
      } else if (!layers.showCaption(name, text)) {
        if (element) windrake.accessKeys.show(element, text);
      }
    },
    setDescription(name, text) { byId(name).setAttribute('aria-description', text); },
    clearItems(list) { lists[list].clear(); },
    addItem(list, row) { lists[list].add(row); },
    selectedIndex(list) { return lists[list].selected; },
    // Each option says which language its text is in, for a screen reader.
    setItems(dropDown, items) {
      const list = byId(dropDown);
      list.replaceChildren(...items.map(({ text, lang }) => {
        const option = document.createElement('option');
        option.textContent = text;
        option.lang = lang;
        return option;
      }));
      list.selectedIndex = -1;
      windrake.showLanguage();
    },
    itemIndex(dropDown) { return byId(dropDown).selectedIndex; },
    setItemIndex(dropDown, index) {
      const list = byId(dropDown);
      list.selectedIndex = index >= 0 && index < list.options.length ? index : -1;
      windrake.showLanguage();
    },
    showMessage(text, caption) { boxes.showMessage(text, caption, false); },
    showErrorReport(text, caption) { boxes.showMessage(text, caption, true); },
    showAboutBox(about) { boxes.showAbout(about); },
    // A browser closes its tabs itself; a page cannot end its window.
    close() {},
    insertWindowMenuSeparator(position) { windowMenu.insert(position, { separator: true }); },
    insertWindowMenuItem(position, command, text) { windowMenu.insert(position, { command, text }); },
    layerCount() { return layers.count(); },
    layerText(index, field) { return layers.text(index, field); },
    clearLayers() { layers.clear(); },
    addLayer(length, diameter) { layers.add(length, diameter); },
  };
})();
