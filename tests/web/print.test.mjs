// The page printed, for the tackle box: the inputs, the layers already on
// the spool as a plain list, and both tables whole with the units in their
// heads, on one sheet of A4 or Letter, nothing overlapping, nothing that can
// only be pressed, and no empty box.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { addLayers, rows, typeInto, withSite } from './harness.mjs';

const { freshPage } = withSite();

// What lands on the sheet: every element that shows a text, a value, a
// background or a frame of its own, and the pairs of them that overlap (an
// element and one inside it are no pair): a box painted over a text hides
// it. Also whether each named element shows at all, and whether a list
// shows every row.
const printedSheet = (tab) => tab.evaluate(() => {
  const shows = (element) => {
    const r = element.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && getComputedStyle(element).visibility !== 'hidden';
  };
  const inks = (element) => {
    const style = getComputedStyle(element);
    return element instanceof HTMLInputElement || style.backgroundColor !== 'rgba(0, 0, 0, 0)' ||
      ['Top', 'Right', 'Bottom', 'Left'].some((side) => parseFloat(style[`border${side}Width`]) > 0) ||
      Array.from(element.childNodes).some((node) => node.nodeType === Node.TEXT_NODE && node.data.trim());
  };
  const inked = Array.from(document.querySelectorAll('body *')).filter((element) => shows(element) && inks(element));
  const overlaps = [];
  inked.forEach((a, i) => inked.slice(i + 1).forEach((b) => {
    if (a.contains(b) || b.contains(a)) return;
    const p = a.getBoundingClientRect();
    const q = b.getBoundingClientRect();
    const across = Math.min(p.right, q.right) - Math.max(p.left, q.left);
    const down = Math.min(p.bottom, q.bottom) - Math.max(p.top, q.top);
    if (across > 0.5 && down > 0.5) overlaps.push(`${a.id || a.textContent || a.value} / ${b.id || b.textContent || b.value}`);
  }));
  const whole = (id) => {
    const list = document.getElementById(id);
    const bottom = list.getBoundingClientRect().bottom;
    return list.scrollHeight <= list.clientHeight &&
      Array.from(list.children).every((row) => row.getBoundingClientRect().bottom <= bottom + 0.5);
  };
  const ids = ['edKapacitet', 'edDiameter', 'lbCapacity', 'lbDiameter', 'lbMain', 'lbDetail', 'layersPanel',
    'btnCalculate', 'btnAddLayer', 'btnHelp', 'cbLanguage', 'lbLanguage', 'windowMenuButton', 'chartPanel'];
  // The capacity column of each table starts where its head says "Capacity".
  const columns = Array.from(document.querySelectorAll('.column'), (column) => {
    const [diameter, capacity] = column.querySelectorAll('.units span');
    const row = column.querySelector('[role="option"]').firstChild;
    const range = document.createRange();
    range.setStart(row, row.data.indexOf('\t') + 1);
    range.setEnd(row, row.data.length);
    return { heads: [diameter.textContent, capacity.textContent],
             offset: range.getBoundingClientRect().left - capacity.getBoundingClientRect().left };
  });
  return {
    overlaps,
    shown: Object.fromEntries(ids.map((id) => [id, shows(document.getElementById(id))])),
    whole: [whole('lbMain'), whole('lbDetail')],
    columns,
    layers: Array.from(document.querySelectorAll('#layerRows li'), (li) =>
      Array.from(li.querySelectorAll('.layer-number, input')).filter(shows)
        .map((e) => e.value ?? e.textContent)),
    layersAboveTables: shows(document.getElementById('layersPanel')) &&
      document.getElementById('layersPanel').getBoundingClientRect().bottom <=
      document.getElementById('lbMain').getBoundingClientRect().top,
  };
});

// puppeteer hands the PDF over as bytes; its pages are counted by their objects.
const pdfPages = (pdf) => Buffer.from(pdf).toString('latin1').match(/\/Type\s*\/Page(?![a-zA-Z])/g)?.length ?? 0;

const cases = [
  { name: 'the start-up table with a row selected', capacity: '100', diameter: '0.40', select: 7, layers: [] },
  { name: 'the widest numbers and the last row selected', capacity: '123456', diameter: '1.50', select: 29,
    layers: [] },
  { name: 'three layers on the spool', capacity: '300', diameter: '0.30', select: 3,
    layers: [['100', '0.50'], ['20', '0.20'], ['3', '0.40']] },
  { name: 'the Danish texts and a layer', capacity: '100', diameter: '0.40', select: 0, layers: [['5', '0.30']],
    language: 'Dansk' },
];

for (const { name, capacity, diameter, select, layers, language } of cases) {
  test(`printing ${name}: one sheet, nothing overlapping, the layers as a list above the tables`, async () => {
    // The paper's width: a PDF is laid out at it, whatever the window's.
    const { tab, context } = await freshPage({ width: 794, height: 1123 });
    if (language) await tab.select('#cbLanguage', language);
    await typeInto(tab, 'edKapacitet', capacity);
    await typeInto(tab, 'edDiameter', diameter);
    await addLayers(tab, layers);
    await tab.keyboard.press('Enter');
    await tab.click(`#lbMain-${select}`);
    const main = await rows(tab, 'lbMain');
    const detail = await rows(tab, 'lbDetail');
    assert.equal(main.length, 30);
    assert.ok(detail.length > 0);

    await tab.emulateMediaType('print');
    const sheet = await printedSheet(tab);
    assert.deepEqual(sheet.overlaps, []);
    for (const id of ['edKapacitet', 'edDiameter', 'lbCapacity', 'lbDiameter', 'lbMain', 'lbDetail']) {
      assert.equal(sheet.shown[id], true, `${id} printed`);
    }
    for (const id of ['btnCalculate', 'btnAddLayer', 'btnHelp', 'cbLanguage', 'lbLanguage', 'windowMenuButton',
      'chartPanel']) {
      assert.equal(sheet.shown[id], false, `${id} not printed`);
    }
    assert.deepEqual(sheet.whole, [true, true]);
    const heads = language ? ['Diameter (mm)', 'Kapacitet (m)'] : ['Diameter (mm)', 'Capacity (m)'];
    for (const column of sheet.columns) {
      assert.deepEqual(column.heads, heads);
      assert.ok(Math.abs(column.offset) < 1, `capacities ${column.offset} px from their head`);
    }
    // No empty box without layers; with them, each row's number and texts.
    assert.equal(sheet.shown.layersPanel, layers.length > 0);
    assert.deepEqual(sheet.layers, layers.map((layer, i) => [`${i + 1}`, ...layer]));
    if (layers.length) assert.equal(sheet.layersAboveTables, true);
    // Printing changes nothing of what the lists hold.
    assert.deepEqual(await rows(tab, 'lbMain'), main);
    assert.deepEqual(await rows(tab, 'lbDetail'), detail);

    assert.equal(pdfPages(await tab.pdf({ format: 'A4' })), 1);
    assert.equal(pdfPages(await tab.pdf({ format: 'Letter' })), 1);

    // On the screen again, the window is as it was.
    await tab.emulateMediaType('screen');
    const screen = await printedSheet(tab);
    assert.equal(screen.shown.btnCalculate, true);
    assert.deepEqual(screen.whole, [false, true]);
    await context.close();
  });
}
