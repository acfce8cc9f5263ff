// The page's module as the page meets it: created with a page object, each
// exported event function called as the page would, and what the module asks
// of the page checked, every call against the page's contract too. Run by
// node: page_module_check.js PATH/TO/windrake.js PATH/TO/page_contract.json
'use strict';
const assert = require('node:assert/strict');
const { readFileSync } = require('node:fs');
const test = require('node:test');
const createWindrake = require(process.argv[2]);
const contract = JSON.parse(readFileSync(process.argv[3], 'utf8'));
const { checkedPage } = require('./page_contract_check.js');
const { languageFiles } = require('./language_files.js');

// The fake page: controls as plain data, and every call that shows
// something recorded.
function fakePage() {
  const page = {
    texts: { edKapacitet: '100', edDiameter: '0.40' },
    lists: { lbMain: [], lbDetail: [] },
    selection: -1,
    language: -1,
    shown: [],
    menu: [],
    text: (name) => page.texts[name] ?? '',
    setText: (name, text) => { page.texts[name] = text; },
    descriptions: {},
    setDescription: (name, text) => { page.descriptions[name] = text; },
    clearItems: (list) => { page.lists[list] = []; if (list === 'lbMain') page.selection = -1; },
    addItem: (list, row) => { page.lists[list].push(row.text); },
    selectedIndex: (list) => (list === 'lbMain' ? page.selection : -1),
    items: {},
    setItems: (dropDown, items) => { page.items[dropDown] = items; page.language = -1; },
    itemIndex: (dropDown) => (dropDown === 'cbLanguage' ? page.language : -1),
    setItemIndex: (dropDown, index) => {
      page.language = index >= 0 && index < page.items[dropDown].length ? index : -1;
    },
    showMessage: (text, caption) => page.shown.push(['message', text, caption]),
    showErrorReport: (text, caption) => page.shown.push(['report', text, caption]),
    showAboutBox: (box) => page.shown.push(['about', box]),
    close: () => page.shown.push(['close']),
    insertWindowMenuSeparator: (position) => page.menu.push([position]),
    insertWindowMenuItem: (position, command, text) => page.menu.push([position, command, text]),
    layers: [],
    layerCount: () => page.layers.length,
    layerText: (index, field) => page.layers[index][field],
    clearLayers: () => { page.layers = []; },
    addLayer: (length, diameter) => page.layers.push([length, diameter]),
    form: null,
    build: (form) => { page.form = form; },
  };
  return page;
}

// The user's event of a control, by its name, as the page raises it.
function raise(page, module, name) {
  module._windrake_control_event(page.form.controls.indexOf(name));
}

// What every page of these tests met that the contract does not allow.
const contractFaults = [];

// As the page starts: the settings unit a task ahead of the window's build,
// which shows nothing yet.
async function loaded() {
  const page = fakePage();
  const module = await createWindrake({ page: checkedPage(page, contract, contractFaults) });
  module._windrake_session_start();
  assert.deepEqual([page.form, page.texts, page.descriptions, page.shown, page.menu, page.layers],
                   [null, { edKapacitet: '100', edDiameter: '0.40' }, {}, [], [], []]);
  module._windrake_form_create();
  return { page, module };
}

test('the page is built from the design and language tables before anything shows', async () => {
  const { page, module } = await loaded();
  assert.equal(page.form.caption, 'Windrake');
  assert.equal(page.form.controls[0], 'lbCapacity');
  assert.equal(page.form.defaultButton, 'btnCalculate');
  assert.equal(page.form.cancelButton, 'btnClose');
  assert.equal(page.form.okCaption, 'OK');
  assert.deepEqual(page.items, { cbLanguage: languageFiles().map(({ item, tag }) => ({ text: item, lang: tag })) });
  // A number that is no control does nothing.
  module._windrake_control_event(-1);
  module._windrake_control_event(page.form.controls.length);
  assert.deepEqual(page.lists.lbMain, []);
  assert.deepEqual(page.shown, []);
});

test('creation shows the start values, the English captions and the window menu', async () => {
  const { page } = await loaded();
  assert.equal(page.language, 0);
  assert.equal(page.texts.edKapacitet, '100');
  assert.equal(page.texts.edDiameter, '0.40');
  assert.equal(page.texts.btnCalculate, '&Calculate');
  assert.equal(page.texts.lbDiamCapa2, 'Diameter,Capacity');
  assert.deepEqual(page.descriptions, { lbMain: 'main table', lbDetail: 'detail table' });
  assert.deepEqual(page.menu, [[7], [8, 100, '&About Windrake...']]);
  assert.deepEqual(page.shown, []);
});

// The captions of each language the files hold, in the characters the page
// shows; a number beyond them is English with nothing chosen.
test('every language of the translators\' files, chosen, shows its own captions', async () => {
  const { page, module } = await loaded();
  const files = languageFiles();
  for (const { index, texts } of [...files].reverse()) {
    page.setItemIndex('cbLanguage', index);
    raise(page, module, 'cbLanguage');
    assert.equal(page.language, index);
    assert.deepEqual(
      ['lbCapacity', 'lbDiameter', 'btnCalculate', 'btnClose', 'lbDiamCapa1', 'lbLanguage', 'btnHelp'].map((name) => page.texts[name]),
      [texts.capacityCaption, texts.diameterCaption, texts.calculateCaption, 'E&xit', texts.columnHeading,
       texts.languageCaption, texts.helpCaption]);
  }
  page.setItemIndex('cbLanguage', files.length);
  raise(page, module, 'cbLanguage');
  assert.equal(page.language, -1);
  assert.equal(page.texts.lbCapacity, files[0].texts.capacityCaption);
});

test('calculate, a row, and the language', async () => {
  const { page, module } = await loaded();
  page.texts.edDiameter = ' 0.33';
  raise(page, module, 'btnCalculate');
  assert.equal(page.lists.lbMain.length, 30);
  assert.equal(page.lists.lbMain[0], '0.05\t4356');
  page.selection = 7;
  raise(page, module, 'lbMain');
  assert.deepEqual(page.lists.lbDetail.slice(0, 2), ['0.35\t88', '0.36\t84']);

  page.language = 1;
  raise(page, module, 'cbLanguage');
  assert.equal(page.texts.btnCalculate, '&Beregn');
  assert.deepEqual(page.descriptions, { lbMain: 'hovedtabel', lbDetail: 'detaljetabel' });
  page.texts.edDiameter = '0,40';
  raise(page, module, 'btnCalculate');
  assert.deepEqual(page.shown, [['message', 'Fejl i diameter eller kapacitet!', 'Windrake']]);
  assert.deepEqual(page.lists.lbMain, []);
});

test('the layers on the spool, their message, and the panel in the language', async () => {
  const { page, module } = await loaded();
  assert.equal(page.texts.layersCaption, 'Spool already holds');
  page.layers = [['50', '0.40']];
  raise(page, module, 'btnCalculate');
  assert.equal(page.lists.lbMain[7], '0.40\t50');
  page.selection = 7;
  raise(page, module, 'lbMain');
  assert.equal(page.lists.lbDetail[5], '0.40\t50');

  page.language = 1;
  raise(page, module, 'cbLanguage');
  assert.equal(page.texts.btnAddLayer, 'Tilføj lag');
  page.layers.push(['80', '0.40']);
  raise(page, module, 'btnCalculate');
  assert.deepEqual(page.shown,
    [['message', 'Lagene kræver 130 m af den angivne line, mere end spolen rummer', 'Windrake']]);
  assert.deepEqual(page.lists.lbMain, []);
});

test('texts cross the boundary as the characters the page shows', async () => {
  const { page, module } = await loaded();
  // The behaviour reads lbDiamCapa1's caption back for lbDiamCapa2: a page
  // whose caption holds characters beyond ASCII gets them back, and one the
  // single-byte texts cannot hold as "?".
  const text = page.text;
  page.text = (name) => (name === 'lbDiamCapa1' ? 'Ø € 中' : text(name));
  raise(page, module, 'cbLanguage');
  assert.equal(page.texts.lbDiamCapa2, 'Ø € ?');

  // A typed text comes back whole in its message, a NUL included.
  page.layers = [['a\u0000ø', '0.40']];
  raise(page, module, 'btnCalculate');
  assert.deepEqual(page.shown.pop(),
    ['message', "Layer 1: The layer length 'a\u0000ø' is not a number of metres, 0 or more", 'Windrake']);

  module._windrake_system_command(100);
  assert.deepEqual(page.shown, [['about', {
    caption: 'About',
    productName: 'Windrake',
    version: 'Version 1.0',
    copyright: 'Copyright © 2026 the Windrake developers',
    authorCredit: 'Written for anglers by the Windrake project',
    comments: 'Comments: Freeware program  for calculating the line capacity for diameters ' +
              'not listed on the reel or in the manual.',
    okCaption: 'OK',
  }]]);
});

test('an error leaving a handler goes to the error report, and the page goes on', async () => {
  const { page, module } = await loaded();
  page.texts.edDiameter = '1e4000';
  raise(page, module, 'btnCalculate');
  assert.deepEqual(page.shown, [['report', 'Floating point overflow.', 'Windrake']]);
  page.texts.edDiameter = '0.40';
  raise(page, module, 'btnCalculate');
  assert.equal(page.lists.lbMain[7], '0.40\t100');
  module._windrake_close();
  module._windrake_close();
  assert.equal(page.shown.length, 1);
});

test('two pages over one storage: the last one closed keeps the other\'s values where it changed none', async (t) => {
  require('../platform/browser/fake_local_storage.js');
  t.after(() => { delete globalThis.localStorage; });
  const earlier = await loaded();
  const other = await loaded();
  Object.assign(other.page.texts, { edKapacitet: '111', edDiameter: '0.31' });
  other.page.language = 1;
  other.page.layers = [['50', '0.40']];
  other.module._windrake_close();
  earlier.page.texts.edKapacitet = '222';
  earlier.module._windrake_close();

  const next = await loaded();
  const { language, texts, layers } = next.page;
  assert.deepEqual([language, texts.edKapacitet, texts.edDiameter, layers], [1, '222', '0.31', [['50', '0.40']]]);
});

// Last: every call of the tests above, each way, of the contract's types.
test('the module and the fake page kept to the contract in every call', () => {
  assert.deepEqual(contractFaults, []);
});

test('the contract\'s check finds a method missing, one too many, and a value of another type', () => {
  const faults = [];
  const page = fakePage();
  delete page.close;
  page.selectedIndex = (list) => String(list.length);
  page.scroll = () => {};
  const checked = checkedPage(page, contract, faults);
  checked.selectedIndex('lbMain');
  checked.insertWindowMenuSeparator(0.5);
  checked.addItem('lbMain', { text: '0.05\t4356', label: '0.05', capacity: '4356' });
  assert.deepEqual(faults, [
    'scroll: not in the contract',
    'close: missing',
    'selectedIndex: returned "6", not int',
    'insertWindowMenuSeparator: position 0.5 is not int',
    'addItem: row {"text":"0.05\\t4356","label":"0.05","capacity":"4356"} is not row',
  ]);
});
