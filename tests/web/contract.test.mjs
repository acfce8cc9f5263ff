// The real page against the page's contract (web/page_contract.txt, made
// into page_contract.json by the module's build, beside the site's folder):
// its `page` object has exactly the contract's methods, and through a whole
// session (the start, a table, a row, the language, a layer, a message and
// the About box) every call carries and returns the contract's types.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { addLayers, siteDir, typeInto, withSite } from './harness.mjs';

const { checkedPage } = createRequire(import.meta.url)('./page_contract_check.js');
const contract = JSON.parse(readFileSync(process.env.WINDRAKE_PAGE_CONTRACT ??
  join(siteDir, '..', 'generated', 'web', 'page_contract.json'), 'utf8'));

const { freshPage } = withSite();

// Before the page's scripts run: the module is made with the page object
// checked, and the faults are kept where the test reads them.
function checkEveryCall(contractData) {
  return `(() => {
    const checkedPage = ${checkedPage};
    window.contractFaults = [];
    window.modulesChecked = 0;
    let create;
    Object.defineProperty(window, 'createWindrake', {
      configurable: true,
      get: () => create && ((options) => {
        window.modulesChecked++;
        return create({ ...options, page: checkedPage(options.page, ${JSON.stringify(contractData)}, window.contractFaults) });
      }),
      set: (made) => { create = made; },
    });
  })();`;
}

test('every call between the module and the page keeps to the contract', async () => {
  const { tab, context } = await freshPage({ beforeLoad: (t) => t.evaluateOnNewDocument(checkEveryCall(contract)) });
  await typeInto(tab, 'edDiameter', '0.33');
  await tab.keyboard.press('Enter');
  await tab.click('#lbMain-7');
  await tab.select('#cbLanguage', 'Dansk');
  await addLayers(tab, [['50', '0.40']]);
  await tab.click('#btnCalculate');
  await typeInto(tab, 'edDiameter', 'x');
  await tab.click('#btnCalculate');
  await tab.keyboard.press('Enter');
  await tab.evaluate(() => windrake.handle('windrake_system_command', 100));
  await tab.keyboard.press('Enter');
  assert.deepEqual(await tab.evaluate(() => [window.modulesChecked, window.contractFaults]), [1, []]);
  await context.close();
});
