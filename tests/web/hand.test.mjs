// The page on every screen a hand holds, and on a desktop beside them:
// phones upright and sideways, tablets upright and sideways (touch), and a
// laptop's screen (a mouse), in both themes — text and targets large
// enough, nothing scrolling inside the page, About, Help and the language
// at the top, axe clean; a tapped row in view below the bar on every phone;
// and what a thumb expects of the go key, the layer panel, the focus after a
// box, the detail rows and a second tab.
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { addLayers, hide, openBox, openPage, rows, typeInto, withSite } from './harness.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const site = withSite();

const phones = [
  { width: 320, height: 568, touch: true },
  { width: 360, height: 740, touch: true },
  { width: 568, height: 320, touch: true },
  { width: 740, height: 360, touch: true },
];
const tablets = [
  { width: 768, height: 1024, touch: true },
  { width: 1024, height: 768, touch: true },
];
const laptop = { width: 1280, height: 800, touch: false };
const name = ({ width, height, touch }) => `${width}×${height}${touch ? ' touch' : ''}`;

async function calculate(tab) {
  await tab.focus('#edDiameter');
  await tab.keyboard.press('Enter');
}

// A row tapped (clicked with a mouse) as the user reaches it: scrolled to
// the middle of the screen first, clear of the bar that stays on top.
async function tapRow(tab, index, touch = true) {
  await tab.$eval(`#lbMain-${index}`, (row) => row.scrollIntoView({ block: 'center' }));
  await (touch ? tab.tap(`#lbMain-${index}`) : tab.click(`#lbMain-${index}`));
}

// What the screen shows now: texts below 14 px (the chart's below 12 px, as
// drawn), targets below 44 px on a touch screen, what scrolls inside the
// page (on a touch screen nothing may), and whether About, Help and the language can be reached at the top
// of the page without scrolling. Sizes are as drawn, zoom included.
const looks = (tab, touch) => tab.evaluate((touchScreen) => {
  const shown = (element) => {
    const r = element.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && getComputedStyle(element).visibility !== 'hidden' &&
      !element.closest('[aria-hidden="true"]');
  };
  const zoomOf = (element) => {
    let zoom = 1;
    for (let e = element; e; e = e.parentElement) zoom *= parseFloat(getComputedStyle(e).zoom) || 1;
    return zoom;
  };
  const everything = Array.from(document.querySelectorAll('body *')).filter(shown);
  const chart = document.getElementById('chart');
  const chartScale = chart.getBoundingClientRect().width / chart.viewBox.baseVal.width;
  const smallText = [];
  for (const element of everything) {
    if (!Array.from(element.childNodes).some((n) => n.nodeType === Node.TEXT_NODE && n.data.trim())) continue;
    const inChart = chart.contains(element);
    const size = parseFloat(getComputedStyle(element).fontSize) * (inChart ? chartScale / zoomOf(chart) : 1) *
      zoomOf(element);
    if (size < (inChart ? 12 : 14) - 0.01) smallText.push(`${element.id || element.textContent} ${size}px`);
  }
  const smallTargets = !touchScreen ? [] : everything
    .filter((e) => e.matches('input, button, select, [role="option"], [role="menuitem"]'))
    .map((e) => [e, e.getBoundingClientRect()])
    .filter(([, r]) => r.width < 44 || r.height < 44)
    .map(([e, r]) => `${e.id || e.textContent} ${r.width}x${r.height}`);
  const scrolling = everything.filter((e) => /auto|scroll/.test(getComputedStyle(e).overflowY) &&
    e.scrollHeight > e.clientHeight).map((e) => e.id);
  scrollTo(0, 0);
  const reachable = (element) => {
    const r = element.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return r.top >= 0 && r.bottom <= innerHeight && (hit === element || element.contains(hit));
  };
  // About: a button of the header on a touch screen, the window menu's
  // icon on the designed window.
  const about = [document.querySelector('#windowMenuBar button'), document.getElementById('windowMenuButton')]
    .find((e) => e && shown(e));
  const atTop = {
    about: Boolean(about) && reachable(about),
    help: reachable(document.getElementById('btnHelp')),
    language: reachable(document.getElementById('cbLanguage')),
  };
  return { smallText, smallTargets, scrolling, atTop,
    wider: document.documentElement.scrollWidth - document.documentElement.clientWidth };
}, touch);

describe('every screen, both themes', () => {
  for (const screen of [...phones, ...tablets, laptop]) {
    for (const theme of ['light', 'dark']) {
      test(`${name(screen)}, ${theme}: sizes, nothing scrolls inside, About, Help and language at the top, axe`,
        async () => {
          const context = await site.browser.createBrowserContext();
          const { tab } = await openPage(context, `${site.server.origin}/`,
            { ...screen, theme, beforeLoad: (t) => t.setBypassCSP(true) });
          await calculate(tab);
          await tapRow(tab, 7, screen.touch);
          assert.equal((await rows(tab, 'lbDetail')).length, 11);
          const look = await looks(tab, screen.touch);
          assert.deepEqual(look.smallText, []);
          assert.deepEqual(look.smallTargets, []);
          // The designed window's list boxes scroll as a desktop's do.
          if (screen.touch) assert.deepEqual(look.scrolling, []);
          assert.deepEqual(look.atTop, { about: true, help: true, language: true });
          assert.equal(look.wider, 0);
          await tab.addScriptTag({ path: axePath });
          const result = await tab.evaluate(() => window.axe.run(document));
          assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);
          await context.close();
        });
    }
  }
});

// The row tapped, after the page has brought its details into view: fully
// on the screen below everything that stays on top, its first detail row
// right below it.
const afterTap = (tab, index) => tab.evaluate((i) => {
  const row = document.getElementById(`lbMain-${i}`);
  const r = row.getBoundingClientRect();
  const covers = (y) => {
    const hit = document.elementFromPoint(r.left + r.width / 2, y);
    return hit === row || row.contains(hit);
  };
  const first = document.querySelector('#lbDetail [role="option"]');
  return {
    selected: row.getAttribute('aria-selected'),
    visible: r.top >= 0 && r.bottom <= innerHeight && covers(r.top + 1) && covers(r.bottom - 1),
    gap: first ? Math.round(first.getBoundingClientRect().top - r.bottom) : null,
  };
}, index);

describe('a tapped row stays in view on every phone', () => {
  for (const screen of phones) {
    test(`${name(screen)}: any main row tapped near the bottom of the screen, fully below the bar`, async () => {
      const { tab, context } = await site.freshPage(screen);
      await calculate(tab);
      for (let i = 0; i < 30; i++) {
        await tab.$eval(`#lbMain-${i}`, (row) => row.scrollIntoView({ block: 'end' }));
        await tab.tap(`#lbMain-${i}`);
        assert.deepEqual(await afterTap(tab, i), { selected: 'true', visible: true, gap: 0 }, `row ${i}`);
      }
      await context.close();
    });
  }

  test('on a tablet the details stand beside the main rows and stay in view with them', async () => {
    const { tab, context } = await site.freshPage(tablets[1]);
    await calculate(tab);
    for (const i of [0, 15, 29]) {
      await tapRow(tab, i);
      const seen = await tab.evaluate((index) => {
        const row = document.getElementById(`lbMain-${index}`).getBoundingClientRect();
        const details = document.getElementById('lbDetail').getBoundingClientRect();
        return { beside: details.left >= row.right, inView: details.top >= 0 && details.bottom <= innerHeight };
      }, i);
      assert.deepEqual(seen, { beside: true, inView: true }, `row ${i}`);
    }
    await context.close();
  });
});

describe('what a thumb expects', () => {
  const [small, phone] = phones;

  // What the live region says once it has spoken: `words` as soon as it
  // does, else what it holds after a while (null on a page without one).
  const heard = (tab, words) => tab.waitForFunction(
    (t) => document.getElementById('tablesFilled')?.textContent === t, { timeout: 5000 }, words)
    .then(() => words, () => tab.evaluate(() => document.getElementById('tablesFilled')?.textContent ?? null));

  test('the go key calculates and puts the keyboard away; a screen reader hears the rows in the language',
    async () => {
      const { tab, context } = await site.freshPage(phone);
      for (const [language, words] of [['English', '30 rows'], ['Dansk', '30 rækker']]) {
        await tab.select('#cbLanguage', language);
        await tab.tap('#edDiameter');
        await tab.keyboard.press('Enter');
        assert.deepEqual({
          rows: (await rows(tab, 'lbMain')).length,
          // Gone with the frame that shows the table.
          keyboardUp: await tab.evaluate(() => new Promise((resolve) => {
            requestAnimationFrame(() => resolve(document.activeElement.matches('input')));
          })),
          heard: await heard(tab, words),
        }, { rows: 30, keyboardUp: false, heard: words }, language);
      }
      // Told, not shown.
      assert.deepEqual(await tab.$eval('#tablesFilled', (e) => [e.getAttribute('role'),
        e.getBoundingClientRect().width <= 1 && e.getBoundingClientRect().height <= 1]), ['status', true]);
      await context.close();
    });

  // The tables filled on a layer or none, then the panel's button tapped
  // where the thumb has it, in the middle of the screen: the tables empty,
  // the page does not move under the thumb, and the focus goes on in the
  // panel (into a new layer's length; to Add layer once the last row went).
  const panelChanges = [
    { change: 'adding a layer', layers: [], button: '#btnAddLayer',
      focus: '#layerRows li:last-child .layer-length' },
    { change: 'removing a layer', layers: [['50', '0.40']], button: '#layerRows li:last-child .remove-layer',
      focus: '#btnAddLayer' },
  ];
  for (const { change, layers, button, focus } of panelChanges) {
    test(`${change} keeps the page where it is, the focus in the panel`, async () => {
      const { tab, context } = await site.freshPage(phone);
      await addLayers(tab, layers);
      await calculate(tab);
      assert.equal((await rows(tab, 'lbMain')).length, 30);
      await tab.$eval(button, (b) => b.scrollIntoView({ block: 'center' }));
      const before = await tab.evaluate(() => scrollY);
      await tab.tap(button);
      assert.deepEqual({
        tables: (await rows(tab, 'lbMain')).length,
        y: await tab.evaluate(() => scrollY),
        focused: await tab.evaluate((f) => document.activeElement.matches(f), focus),
      }, { tables: 0, y: before, focused: true });
      await context.close();
    });
  }

  test('a layer with both texts empty is no layer: no message, the tables, nothing stored', async () => {
    const { tab, context } = await site.freshPage(phone);
    await tab.tap('#btnAddLayer');
    await tab.tap('#btnCalculate');
    const box = await openBox(tab);
    const tables = (await rows(tab, 'lbMain')).length;
    await hide(tab);
    const stored = await tab.evaluate(() => localStorage.getItem('windrake/registry/HKEY_CURRENT_USER.reg'));
    // An empty layer is stored as two TABs.
    assert.deepEqual({ message: box?.text ?? null, tables, emptyLayerStored: /"Layers"=hex\(1\):09,09/.test(stored) },
      { message: null, tables: 30, emptyLayerStored: false });
    await context.close();
  });

  // As the command-line companion says it: the layer's number, and of two
  // bad texts the length first, as the panel reads left to right.
  const layerMessages = [
    ['English', "Layer 2: The layer length 'x' is not a number of metres, 0 or more"],
    ['Dansk', "Lag 2: Lagets længde 'x' er ikke et antal meter, 0 eller mere"],
  ];
  test('a message about a layer names it by its number, and its length before its diameter', async () => {
    const { tab, context } = await site.freshPage(phone);
    await addLayers(tab, [['50', '0.40'], ['x', 'y']]);
    for (const [language, message] of layerMessages) {
      await tab.select('#cbLanguage', language);
      await tab.tap('#btnCalculate');
      assert.equal((await openBox(tab))?.text, message, language);
      await tab.keyboard.press('Enter');
    }
    await context.close();
  });

  test('after a box shown at start-up, Enter calculates at once', async () => {
    const layers = Array(21).fill('30,09,31,09').join(','); // "0", TAB, "1", TAB: no room taken
    const { tab, context } = await site.freshPage({ ...small, stored: {
      'windrake/registry/HKEY_CURRENT_USER.reg':
        'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake\\Parameters]\r\n' +
        `"Layers"=hex(1):${layers},00\r\n`,
    } });
    assert.equal((await openBox(tab))?.text, 'Windrake keeps at most 20 layers on a spool.');
    await tab.keyboard.press('Enter');
    assert.equal(await openBox(tab), null);
    assert.equal(await tab.evaluate(() => document.activeElement.id), 'edKapacitet');
    await tab.keyboard.press('Enter');
    assert.equal((await rows(tab, 'lbMain')).length, 30);
    await context.close();
  });

  for (const screen of [small, phones[2]]) {
    test(`${name(screen)}: detail rows read as details, the heads stay with the bar, a second tap closes`,
      async () => {
        const { tab, context } = await site.freshPage(screen);
        await calculate(tab);
        await tapRow(tab, 20);
        await tab.tap('#lbDetail-3');
        const look = await tab.evaluate(() => {
          const style = (id) => getComputedStyle(document.getElementById(id));
          const heads = document.querySelector('#mainColumn .units').getBoundingClientRect();
          const bar = document.querySelector('.inputs').getBoundingClientRect();
          return {
            selectedAlike: style('lbMain-20').backgroundColor === style('lbDetail-3').backgroundColor,
            rowsAlike: style('lbMain-19').backgroundColor === style('lbDetail-0').backgroundColor &&
              document.getElementById('lbMain-19').getBoundingClientRect().left ===
              document.getElementById('lbDetail-0').getBoundingClientRect().left,
            headsBelowBar: scrollY > 0 && Math.round(heads.top) === Math.round(bar.bottom),
          };
        });
        await tab.tap('#lbMain-20');
        const secondTap = { details: (await rows(tab, 'lbDetail')).length,
          selected: await tab.$eval('#lbMain-20', (r) => r.getAttribute('aria-selected')) };
        assert.deepEqual({ ...look, secondTap }, { selectedAlike: false, rowsAlike: false, headsBelowBar: true,
          secondTap: { details: 0, selected: 'false' } });
        await tapRow(tab, 20);
        assert.equal((await rows(tab, 'lbDetail')).length, 11);
        await context.close();
      });
  }

  test('two tabs: a value the user edited back to what the tab read is still theirs', async () => {
    const context = await site.browser.createBrowserContext();
    const open = async () => (await openPage(context, `${site.server.origin}/`, phone)).tab;
    const later = await open();
    const earlier = await open();
    await earlier.bringToFront();
    await typeInto(earlier, 'edKapacitet', '333');
    await hide(earlier);
    await earlier.close({ runBeforeUnload: false });

    await later.bringToFront();
    await typeInto(later, 'edKapacitet', '200');
    await typeInto(later, 'edKapacitet', '100');
    await calculate(later);
    await hide(later);
    await later.close({ runBeforeUnload: false });

    const next = await open();
    assert.equal(await next.$eval('#edKapacitet', (e) => e.value), '100');
    await context.close();
  });
});
