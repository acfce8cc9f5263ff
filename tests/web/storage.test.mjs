// The three values kept in the browser's storage: across a reload, across
// closing the page, when a hidden page is thrown away, and a page that
// works on when the storage refuses.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openBox, openPage, ready, rows, typeInto, withSite } from './harness.mjs';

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
    await tab.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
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
