// The "Spool already holds" panel: the tables of what still fits on top of
// the layers, tables that never outlive the layers they were built on, each
// bad layer's message in both languages, the over-full spool, the most
// layers a spool takes, and the layers kept from one visit to the next.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { addLayers, openBox, ready, rows, typeInto, withSite } from './harness.mjs';

const { freshPage } = withSite();

// Replaces the panel's rows with these [length, diameter] texts, as typed.
async function enterLayers(tab, layers) {
  while (await tab.$('.remove-layer')) await tab.click('.remove-layer');
  await addLayers(tab, layers);
}

const layersShown = (tab) => tab.$$eval('#layerRows li',
  (items) => items.map((li) => Array.from(li.querySelectorAll('input'), (e) => e.value)));

async function calculate(tab, capacity, diameter) {
  await typeInto(tab, 'edKapacitet', capacity);
  await typeInto(tab, 'edDiameter', diameter);
  await tab.keyboard.press('Enter');
}

const noteShown = (tab) => tab.$eval('#layersNote', (p) => (p.hidden ? null : p.textContent));

const onLayersNote = 'With layers on the spool, the tables show what still fits.';
const changedNote = {
  English: 'The layers changed: calculate again for the tables.',
  Dansk: 'Lagene er \u00e6ndret: beregn igen for at se tabellerne.',
};
const tooManyLayers = {
  English: 'Windrake keeps at most 20 layers on a spool.',
  Dansk: 'Windrake gemmer h\u00f8jst 20 lag p\u00e5 en spole.',
};

test('the tables show what still fits on top of the layers, and the plain table once they are gone', async () => {
  const { tab, context } = await freshPage();
  await calculate(tab, '100', '0.40');
  const plain = await rows(tab, 'lbMain');
  assert.equal(plain[7], '0.40\t100');
  assert.equal(await noteShown(tab), null);

  // 20 m of 0.20 take the room of 5 m of 0.40: both exact in binary.
  const cases = [
    { layers: [['50', '0.40']], row7: '0.40\t50', row0: '0.05\t3200' },
    { layers: [['20', '0.20'], ['30', '0.40']], row7: '0.40\t65', row0: '0.05\t4160' },
    { layers: [[' 0', '1.50']], row7: '0.40\t100', row0: '0.05\t6400' },
  ];
  for (const { layers, row7, row0 } of cases) {
    await enterLayers(tab, layers);
    await tab.click('#btnCalculate');
    const main = await rows(tab, 'lbMain');
    assert.equal(main.length, 30, JSON.stringify(layers));
    assert.equal(main[7], row7, JSON.stringify(layers));
    assert.equal(main[0], row0, JSON.stringify(layers));
    assert.equal(await noteShown(tab), onLayersNote);
  }

  // A selection builds the detail rows on the same layers.
  await enterLayers(tab, [['50', '0.40']]);
  await tab.click('#btnCalculate');
  await tab.click('#lbMain-7');
  assert.ok((await rows(tab, 'lbDetail')).includes('0.40\t50'));

  await enterLayers(tab, []);
  await tab.click('#btnCalculate');
  assert.deepEqual(await rows(tab, 'lbMain'), plain);
  assert.equal(await noteShown(tab), null);
  await context.close();
});

test('tables built on layers are cleared, with a line that says so, once the layers change', async () => {
  const { tab, context } = await freshPage();
  // 20 m of 0.30 take the room of 11.25 m of 0.40: 38.75 m still fit.
  await enterLayers(tab, [['50', '0.40'], ['20', '0.30']]);
  await calculate(tab, '100', '0.40');
  assert.equal((await rows(tab, 'lbMain'))[7], '0.40\t38');
  await tab.click('#lbMain-7');
  assert.equal((await rows(tab, 'lbDetail')).length, 11);
  assert.equal(await noteShown(tab), onLayersNote);

  const emptied = async (what) => {
    assert.deepEqual(await rows(tab, 'lbMain'), [], what);
    assert.deepEqual(await rows(tab, 'lbDetail'), [], what);
    assert.equal(await noteShown(tab), changedNote.English, what);
  };
  await tab.click('.remove-layer');
  await emptied('one layer removed');
  await enterLayers(tab, []);
  await emptied('both removed');
  await tab.select('#cbLanguage', 'Dansk');
  assert.equal(await noteShown(tab), changedNote.Dansk);
  await tab.select('#cbLanguage', 'English');

  // Calculate again: the plain tables, and no line.
  await tab.focus('#edDiameter');
  await tab.keyboard.press('Enter');
  assert.equal((await rows(tab, 'lbMain'))[7], '0.40\t100');
  assert.equal(await noteShown(tab), null);

  // The reverse: a layer added and typed without Enter clears the plain tables.
  await tab.click('#btnAddLayer');
  await emptied('a row added');
  // A row left empty is no layer: the plain tables, and no message.
  await tab.focus('#edDiameter');
  await tab.keyboard.press('Enter');
  assert.equal(await openBox(tab), null);
  assert.equal((await rows(tab, 'lbMain'))[7], '0.40\t100');
  assert.equal(await noteShown(tab), null);
  await tab.type('#layerRows li:last-child .layer-length', '50');
  await emptied('a row left empty typed into');
  await tab.type('#layerRows li:last-child .layer-diameter', '0.40');
  await tab.keyboard.press('Enter');
  assert.equal((await rows(tab, 'lbMain'))[7], '0.40\t50');
  await tab.type('#layerRows li:last-child .layer-diameter', '5');
  await emptied('a layer typed into');
  await context.close();
});

test('a spool takes at most 20 layers: the next is refused with a message in the language', async () => {
  const { tab, context } = await freshPage();
  for (const language of ['English', 'Dansk']) {
    await tab.select('#cbLanguage', language);
    while ((await layersShown(tab)).length < 20) await tab.click('#btnAddLayer');
    await tab.click('#btnAddLayer');
    const box = await openBox(tab);
    assert.deepEqual([box?.caption, box?.text], ['Windrake', tooManyLayers[language]]);
    await tab.keyboard.press('Enter');
    assert.equal((await layersShown(tab)).length, 20);
    const numbers = await tab.$$eval('.layer-number', (spans) => spans.map((s) => s.textContent));
    assert.deepEqual(numbers, Array.from({ length: 20 }, (_, i) => `${i + 1}`));
  }
  // A removed row renumbers the rows after it.
  await tab.click('#layerRows li:nth-child(3) .remove-layer');
  const numbers = await tab.$$eval('.layer-number', (spans) => spans.map((s) => s.textContent));
  assert.deepEqual(numbers, Array.from({ length: 19 }, (_, i) => `${i + 1}`));
  await context.close();
});

test('a bad layer or an over-full spool shows one message in the chosen language and no table', async () => {
  const { tab, context } = await freshPage();
  const cases = [
    { layer: ['', '0.40'], english: "Layer 1: The layer length '' is not a number of metres, 0 or more",
      danish: "Lag 1: Lagets længde '' er ikke et antal meter, 0 eller mere" },
    { layer: ['abc', '0.40'], english: "Layer 1: The layer length 'abc' is not a number of metres, 0 or more",
      danish: "Lag 1: Lagets længde 'abc' er ikke et antal meter, 0 eller mere" },
    { layer: ['-5', '0.40'], english: "Layer 1: The layer length '-5' is not a number of metres, 0 or more",
      danish: "Lag 1: Lagets længde '-5' er ikke et antal meter, 0 eller mere" },
    { layer: ['50', '0,40'], english: "Layer 1: The layer diameter '0,40' is not a number of millimetres above 0",
      danish: "Lag 1: Lagets diameter '0,40' er ikke et antal millimeter over 0" },
    { layer: ['50', '0'], english: "Layer 1: The layer diameter '0' is not a number of millimetres above 0",
      danish: "Lag 1: Lagets diameter '0' er ikke et antal millimeter over 0" },
    { layer: ['150', '0.40'], english: 'The layers need 150 m of the rated line, more than the spool holds',
      danish: 'Lagene kræver 150 m af den angivne line, mere end spolen rummer' },
  ];
  for (const language of ['English', 'Dansk']) {
    await tab.select('#cbLanguage', language);
    for (const { layer, english, danish } of cases) {
      await enterLayers(tab, []);
      await calculate(tab, '100', '0.40');
      assert.equal((await rows(tab, 'lbMain')).length, 30);
      await enterLayers(tab, [layer]);
      await tab.click('#btnCalculate');
      const box = await openBox(tab);
      assert.deepEqual([box?.caption, box?.text], ['Windrake', language === 'English' ? english : danish],
        `${language} ${layer}`);
      await tab.keyboard.press('Enter');
      assert.equal(await openBox(tab), null, `one box for ${layer}`);
      assert.deepEqual(await rows(tab, 'lbMain'), [], `${layer}`);
      assert.deepEqual(await rows(tab, 'lbDetail'), [], `${layer}`);
    }
  }
  await context.close();
});

test('the panel follows the language', async () => {
  const { tab, context } = await freshPage();
  await enterLayers(tab, [['1', '0.30']]);
  const captions = () => tab.evaluate(() => ['layersCaption', 'layerLengthCaption', 'btnAddLayer']
    .map((id) => document.getElementById(id).textContent)
    .concat(document.querySelector('.remove-layer').textContent));
  assert.deepEqual(await captions(), ['Spool already holds', 'Length (m)', 'Add layer', 'Remove layer']);
  await tab.select('#cbLanguage', 'Dansk');
  assert.deepEqual(await captions(), ['Spolen har allerede', 'Længde (m)', 'Tilføj lag', 'Fjern lag']);
  await context.close();
});

test('the layers are kept as typed across a reload, and none once removed', async () => {
  const { tab, context } = await freshPage();
  const typed = [['50', '0.40'], ['abc', ' 0,3 ']];
  await enterLayers(tab, typed);
  await tab.reload();
  await ready(tab);
  assert.deepEqual(await layersShown(tab), typed);
  assert.match(await tab.evaluate(() => localStorage.getItem('windrake/registry/HKEY_CURRENT_USER.reg')),
    /\r\n"Layers"=hex\(1\):35,30,09,30,2e,34,30,09,61,62,63,09,20,30,2c,33,20,09,00\r\n/);

  await enterLayers(tab, []);
  await tab.reload();
  await ready(tab);
  assert.deepEqual(await layersShown(tab), []);
  await context.close();
});

test('stored layers beyond the most a spool takes: the first 20 are shown, with the message', async () => {
  // "1", TAB, "1", TAB, 5000 times: the text setting's read keeps 4,095 of them.
  const layers = Array(5000).fill('31,09,31,09').join(',');
  const { tab, context } = await freshPage({ stored: {
    'windrake/registry/HKEY_CURRENT_USER.reg':
      'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake\\Parameters]\r\n' +
      `"Language"=dword:00000001\r\n"Layers"=hex(1):${layers},00\r\n`,
  } });
  assert.deepEqual(await layersShown(tab), Array(20).fill(['1', '1']));
  assert.equal((await openBox(tab))?.text, tooManyLayers.Dansk);
  await context.close();
});
