// The page printed: the inputs and both tables whole on one sheet, and
// nothing that can only be pressed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { rows, typeInto, withSite } from './harness.mjs';

const { freshPage } = withSite();

// What a printed sheet shows of each element: shown at all, and for a list
// whether any row is scrolled or clipped away.
const printedLayout = (tab) => tab.evaluate(() => {
  const shown = (id) => {
    const element = document.getElementById(id);
    const box = element.getBoundingClientRect();
    return getComputedStyle(element).display !== 'none' && box.width > 0 && box.height > 0;
  };
  const whole = (id) => {
    const list = document.getElementById(id);
    const bottom = list.getBoundingClientRect().bottom;
    return list.scrollHeight <= list.clientHeight &&
      Array.from(list.children).every((row) => row.getBoundingClientRect().bottom <= bottom + 0.5);
  };
  const ids = ['edKapacitet', 'edDiameter', 'lbCapacity', 'lbDiameter', 'lbDiamCapa1', 'lbDiamCapa2',
    'lbMain', 'lbDetail', 'btnCalculate', 'cbLanguage', 'lbLanguage', 'windowMenuButton'];
  return {
    shown: Object.fromEntries(ids.map((id) => [id, shown(id)])),
    whole: { lbMain: whole('lbMain'), lbDetail: whole('lbDetail') },
  };
});

// puppeteer hands the PDF over as bytes; its pages are counted by their objects.
const pdfPages = (pdf) => Buffer.from(pdf).toString('latin1').match(/\/Type\s*\/Page(?![a-zA-Z])/g)?.length ?? 0;

const cases = [
  { name: 'the start-up table with a row selected', capacity: '100', diameter: '0.40', select: 7 },
  { name: 'the widest numbers and the last row selected', capacity: '123456', diameter: '1.50', select: 29 },
];

for (const { name, capacity, diameter, select } of cases) {
  test(`printing ${name} gives the inputs and both tables on one sheet, no controls`, async () => {
    const { tab, context } = await freshPage();
    await typeInto(tab, 'edKapacitet', capacity);
    await typeInto(tab, 'edDiameter', diameter);
    await tab.keyboard.press('Enter');
    await tab.click(`#lbMain-${select}`);
    const main = await rows(tab, 'lbMain');
    const detail = await rows(tab, 'lbDetail');
    assert.equal(main.length, 30);
    assert.ok(detail.length > 0);

    await tab.emulateMediaType('print');
    const layout = await printedLayout(tab);
    for (const id of ['edKapacitet', 'edDiameter', 'lbCapacity', 'lbDiameter', 'lbDiamCapa1', 'lbDiamCapa2',
      'lbMain', 'lbDetail']) assert.equal(layout.shown[id], true, `${id} printed`);
    for (const id of ['btnCalculate', 'cbLanguage', 'lbLanguage', 'windowMenuButton']) {
      assert.equal(layout.shown[id], false, `${id} not printed`);
    }
    assert.deepEqual(layout.whole, { lbMain: true, lbDetail: true });
    assert.equal(await tab.$eval('#edKapacitet', (e) => e.value), capacity);
    assert.equal(await tab.$eval('#edDiameter', (e) => e.value), diameter);
    // Printing changes nothing of what the lists hold.
    assert.deepEqual(await rows(tab, 'lbMain'), main);
    assert.deepEqual(await rows(tab, 'lbDetail'), detail);

    assert.equal(pdfPages(await tab.pdf({ format: 'A4' })), 1);
    assert.equal(pdfPages(await tab.pdf({ format: 'Letter' })), 1);

    // On the screen again, the window is as it was.
    await tab.emulateMediaType('screen');
    const screen = await printedLayout(tab);
    assert.equal(screen.shown.btnCalculate, true);
    assert.equal(screen.whole.lbMain, false);
    await context.close();
  });
}
