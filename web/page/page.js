// A first, plain page over the module, enough to show that it runs in a
// browser: plain controls, no styling, messages in the status line.
'use strict';
(function () {
  const byId = (id) => document.getElementById(id);
  const selection = { lbMain: -1, lbDetail: -1 };
  const status = (text) => { byId('status').textContent = text; };
  const page = {
    text: (name) => byId(name).value ?? byId(name).textContent,
    setText: (name, text) => {
      const element = byId(name);
      if (!element) return;
      if ('value' in element && element.tagName === 'INPUT') element.value = text;
      else element.textContent = text.replace('&', '');
    },
    clearItems: (list) => { byId(list).replaceChildren(); selection[list] = -1; },
    addItem: (list, text) => {
      const item = document.createElement('li');
      item.textContent = text;
      byId(list).append(item);
    },
    selectedIndex: (list) => selection[list],
    languageIndex: () => byId('cbLanguage').selectedIndex,
    setLanguageIndex: (index) => { byId('cbLanguage').selectedIndex = index === 0 || index === 1 ? index : -1; },
    showMessage: (text, caption) => status(caption + ': ' + text),
    showErrorReport: (text, caption) => status(caption + ': ' + text),
    showAboutBox: (box) => status([box.productName, box.version, box.copyright].join(' | ')),
    close: () => {},
    insertWindowMenuSeparator: () => {},
    insertWindowMenuItem: () => {},
  };
  createWindrake({ page }).then((module) => {
    module._windrake_form_create();
    byId('btnCalculate').addEventListener('click', () => module._windrake_calculate());
    byId('lbMain').addEventListener('click', (event) => {
      const index = Array.prototype.indexOf.call(byId('lbMain').children, event.target);
      if (index < 0) return;
      selection.lbMain = index;
      module._windrake_main_click();
    });
    byId('cbLanguage').addEventListener('change', () => module._windrake_language_change());
    byId('btnAbout').addEventListener('click', () => module._windrake_system_command(100));
    window.addEventListener('pagehide', () => module._windrake_close());
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') module._windrake_close();
    });
    module._windrake_calculate();
    document.body.dataset.ready = 'true';
  });
})();
