// The values kept in the browser's storage: across a reload, across closing
// the page, when a hidden page is thrown away; a page that works on when the
// storage refuses; a damaged item read as the desktop reads the same file and
// never replaced unless its text is kept whole; and two tabs that keep each
// other's values.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { addLayers, hide, openBox, openPage, ready, rows, storeItems, storedItems, typeInto, withSite } from './harness.mjs';

const site = withSite();

const shown = (tab) => tab.evaluate(() => ({
  capacity: document.getElementById('edKapacitet').value,
  diameter: document.getElementById('edDiameter').value,
  language: document.getElementById('cbLanguage').selectedIndex,
  caption: document.getElementById('lbLanguage').textContent,
}));

const chosen = { capacity: '250', diameter: '0.35', language: 1, caption: 'Sprog:' };
const defaults = { capacity: '100', diameter: '0.40', language: 0, caption: 'Language:' };

async function choose(tab) {
  await typeInto(tab, 'edKapacitet', chosen.capacity);
  await typeInto(tab, 'edDiameter', '0.350');
  await tab.select('#cbLanguage', 'Dansk');
}

// The ways a page ends; each must leave the values for the next one.
const endings = [
  { name: 'a reload', end: async (tab) => {
    await tab.reload();
    await ready(tab);
    return tab;
  } },
  { name: 'closing the page', end: async (tab, context) => {
    await tab.close({ runBeforeUnload: false });
    return (await openPage(context, `${site.server.origin}/`)).tab;
  } },
  // A phone may throw a hidden page away without any further event: what
  // the hidden page saved is there for a page opened beside it.
  { name: 'hiding the page', end: async (tab, context) => {
    await hide(tab);
    return (await openPage(context, `${site.server.origin}/`)).tab;
  } },
];

for (const ending of endings) {
  test(`the language, capacity and diameter are kept across ${ending.name}`, async () => {
    const context = await site.browser.createBrowserContext();
    const { tab } = await openPage(context, `${site.server.origin}/`);
    assert.deepEqual(await shown(tab), defaults);
    await choose(tab);
    const next = await ending.end(tab, context);
    assert.deepEqual(await shown(next), chosen);
    await context.close();
  });
}

// Storage that a private window or a blocked origin refuses, or that is full.
const refusals = [
  { name: 'storage that cannot be reached', script: () => {
    Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
    });
  } },
  { name: 'storage that is full', script: () => {
    Storage.prototype.setItem = function setItem() {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  } },
];

for (const refusal of refusals) {
  test(`with ${refusal.name} the page works and keeps nothing`, async () => {
    const context = await site.browser.createBrowserContext();
    const { tab, errors } = await openPage(context, `${site.server.origin}/`,
      { beforeLoad: (t) => t.evaluateOnNewDocument(refusal.script) });
    assert.deepEqual(await shown(tab), defaults);
    await tab.keyboard.press('Enter');
    assert.equal((await rows(tab, 'lbMain')).length, 30);
    await choose(tab);
    await tab.reload();
    await ready(tab);
    assert.deepEqual(await shown(tab), defaults);
    assert.equal(await openBox(tab), null);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

const storeItem = 'windrake/registry/HKEY_CURRENT_USER.reg';
const storeText = (lines) =>
  `REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake\\Parameters]\r\n${lines}`;
const damagedCopies = (items) => Object.keys(items).sort()
  .filter((name) => name.startsWith('windrake/registry/HKEY_CURRENT_USER.damaged')).map((name) => items[name]);
const danish = (capacity, diameter) => ({ capacity, diameter, language: 1, caption: 'Sprog:' });

test('an item with a NUL reads as the desktop reads the file, and is kept whole before it is replaced', async () => {
  const texts = [
    // The desktop reads the line that starts with the NUL as damaged, and the rest.
    storeText('"Language"=dword:00000001\r\n\u0000"Capacity"=dword:000000fa\r\n"Diameter"="0.3"\r\n'),
    // A NUL inside a value, and a line that means nothing.
    storeText('"Language"=dword:00000001\r\n"Note"="a\u0000\u00e6"\r\nnonsense\r\n"Diameter"="0.3"\r\n'),
  ];
  for (const text of texts) {
    const { tab, context } = await site.freshPage({ stored: { [storeItem]: text } });
    assert.deepEqual(await shown(tab), danish('100', '0.30'));
    await typeInto(tab, 'edKapacitet', '120');
    await hide(tab);
    const items = await storedItems(tab);
    assert.deepEqual(damagedCopies(items), [text]);
    assert.notEqual(items[storeItem], text);
    const next = (await openPage(context, `${site.server.origin}/`)).tab;
    assert.deepEqual(await shown(next), danish('120', '0.30'));
    await context.close();
  }
});

test('a damaged item whose copy does not fit stays as it is; each different damage gets a copy of its own', async () => {
  // Close to the browser's quota: a copy beside it does not fit.
  const huge = storeText(`"Language"=dword:00000001\r\n"Capacity"=dword:000000fa\r\n${'x'.repeat(4.9e6)}\r\n`);
  const { tab, context } = await site.freshPage({ stored: { [storeItem]: huge } });
  assert.deepEqual(await shown(tab), danish('250', '0.40'));
  await typeInto(tab, 'edKapacitet', '120');
  await hide(tab);
  let items = await storedItems(tab);
  assert.equal(items[storeItem] === huge, true, 'the damaged item stays');
  assert.deepEqual(damagedCopies(items), []);
  assert.equal(await openBox(tab), null);
  await context.close();

  const first = storeText('"Language"=dword:00000001\r\nthe first damage\r\n');
  const second = storeText('"Capacity"=dword:000000fa\r\nthe second damage\r\n');
  const later = await site.browser.createBrowserContext();
  for (const [text, capacity] of [[first, '100'], [second, '250']]) {
    await storeItems(later, site.server.origin, { [storeItem]: text });
    const page = (await openPage(later, `${site.server.origin}/`)).tab;
    assert.equal((await shown(page)).capacity, capacity);
    await typeInto(page, 'edDiameter', '0.35');
    await hide(page);
    items = await storedItems(page);
    await page.close();
  }
  assert.deepEqual(damagedCopies(items).sort(), [first, second].sort());
  await later.close();
});

test('two tabs: the one hidden last keeps what the other stored for what it did not change', async () => {
  const context = await site.browser.createBrowserContext();
  const earlier = (await openPage(context, `${site.server.origin}/`)).tab;
  const other = (await openPage(context, `${site.server.origin}/`)).tab;
  await other.bringToFront();
  await typeInto(other, 'edKapacitet', '111');
  await typeInto(other, 'edDiameter', '0.31');
  await other.select('#cbLanguage', 'Dansk');
  await addLayers(other, [['50', '0.40']]);
  await hide(other);

  await earlier.bringToFront();
  await typeInto(earlier, 'edKapacitet', '222');
  await hide(earlier);

  const next = (await openPage(context, `${site.server.origin}/`)).tab;
  assert.deepEqual(await shown(next), danish('222', '0.31'));
  assert.deepEqual(await next.$$eval('#layerRows input', (edits) => edits.map((e) => e.value)), ['50', '0.40']);
  await context.close();
});
