// The page on a phone (360 × 740, touch, two device pixels to one), in the
// light and the dark theme: the tables in the page with nothing scrolling
// inside it, the detail rows where the thumb is after a tap on any main row,
// the inputs and Calculate within reach, the keypad, text and target sizes,
// and none of the desktop's chrome.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { addLayers, openBox, phone, rows, withSite } from './harness.mjs';

const site = withSite();

const calculate = async (tab) => {
  await tab.focus('#edDiameter');
  await tab.keyboard.press('Enter');
};

// What a phone shows now: each text's size (the chart's as drawn, scaled
// with the picture), each target's size, what scrolls inside the page, and
// any bevel (a frame lit on one side and shaded on the other) or underline.
const looks = (tab) => tab.evaluate(() => {
  const shown = (element) => {
    const r = element.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && getComputedStyle(element).visibility !== 'hidden';
  };
  const everything = Array.from(document.querySelectorAll('body *')).filter(shown);
  const chart = document.getElementById('chart');
  const chartScale = chart.getBoundingClientRect().width / chart.viewBox.baseVal.width;
  const smallText = [];
  for (const element of everything) {
    if (!Array.from(element.childNodes).some((n) => n.nodeType === Node.TEXT_NODE && n.data.trim())) continue;
    const inChart = chart.contains(element);
    const size = parseFloat(getComputedStyle(element).fontSize) * (inChart ? chartScale : 1);
    if (size < (inChart ? 12 : 14)) smallText.push(`${element.id || element.textContent} ${size}px`);
  }
  const smallTargets = everything
    .filter((e) => e.matches('input, button, select, [role="option"], [role="menuitem"]'))
    .map((e) => [e, e.getBoundingClientRect()])
    .filter(([, r]) => r.width < 44 || r.height < 44)
    .map(([e, r]) => `${e.id || e.textContent} ${r.width}x${r.height}`);
  // A sheet over the whole screen (the help) is the page while it is open:
  // its text scrolls as the page would. Any other box must not.
  const inSheet = (e) => {
    const r = e.closest('dialog[open]')?.getBoundingClientRect();
    return Boolean(r) && r.width >= innerWidth && r.height >= innerHeight;
  };
  const scrolling = everything.filter((e) => /auto|scroll/.test(getComputedStyle(e).overflowY) &&
    e.scrollHeight > e.clientHeight && !inSheet(e)).map((e) => e.id);
  const bevels = everything.filter((e) => {
    const style = getComputedStyle(e);
    return parseFloat(style.borderTopWidth) > 0 && parseFloat(style.borderBottomWidth) > 0 &&
      style.borderTopColor !== style.borderBottomColor;
  }).map((e) => e.id || e.className);
  const underlined = everything.filter((e) => getComputedStyle(e).textDecorationLine.includes('underline'))
    .map((e) => e.textContent);
  return {
    smallText, smallTargets, scrolling, bevels, underlined,
    wider: document.documentElement.scrollWidth - document.documentElement.clientWidth,
  };
});

// The states worth looking at, each reached from a fresh page.
const states = [
  { name: 'the tables with a row tapped', reach: async (tab) => { await calculate(tab); await tab.tap('#lbMain-7'); } },
  { name: 'layers and the tables on them', reach: async (tab) => {
    await addLayers(tab, [['50', '0.40'], ['20', '0.20']]);
    await tab.tap('#btnCalculate');
    await tab.tap('#lbMain-2');
  } },
  { name: 'the help', reach: (tab) => tab.tap('#btnHelp') },
  { name: 'the About box', reach: (tab) => tab.tap('#windowMenuBar button') },
  { name: 'the message box', reach: async (tab) => {
    await tab.$eval('#edDiameter', (e) => { e.value = '0,40'; });
    await calculate(tab);
  } },
];

for (const theme of ['light', 'dark']) {
  describe(`a phone, ${theme} theme`, () => {
    const open = () => site.freshPage({ ...phone, theme });

    for (const state of states) {
      test(`${state.name}: text and targets large enough, nothing scrolls inside the page, no desktop chrome`,
        async () => {
          const { tab, context } = await open();
          await state.reach(tab);
          const look = await looks(tab);
          assert.deepEqual(look.smallText, []);
          assert.deepEqual(look.smallTargets, []);
          assert.deepEqual(look.scrolling, []);
          assert.deepEqual(look.bevels, []);
          assert.deepEqual(look.underlined, []);
          assert.equal(look.wider, 0);
          await context.close();
        });
    }

    test('a tap on any main row, wherever it stands, shows its detail rows on the screen below it', async () => {
      const { tab, context } = await open();
      await calculate(tab);
      assert.equal((await rows(tab, 'lbMain')).length, 30);
      for (let i = 0; i < 30; i++) {
        // The row low on the screen, where the detail rows below it would
        // fall off the bottom.
        await tab.$eval(`#lbMain-${i}`, (row) => row.scrollIntoView({ block: 'end' }));
        await tab.tap(`#lbMain-${i}`);
        const seen = await tab.evaluate((index) => {
          const visible = (element) => {
            const r = element.getBoundingClientRect();
            const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
            return r.top >= 0 && r.bottom <= innerHeight && (hit === element || element.contains(hit));
          };
          const tapped = document.getElementById(`lbMain-${index}`);
          const first = document.querySelector('#lbDetail [role="option"]');
          return {
            selected: tapped.getAttribute('aria-selected'),
            tappedVisible: visible(tapped),
            firstVisible: first ? visible(first) : false,
            gap: first ? first.getBoundingClientRect().top - tapped.getBoundingClientRect().bottom : null,
          };
        }, i);
        assert.deepEqual(seen, { selected: 'true', tappedVisible: true, firstVisible: true, gap: 0 }, `row ${i}`);
      }
      // The lists are still list boxes, with the keys: the detail follows
      // the selection, set in below the row selected.
      await tab.keyboard.press('Home');
      assert.equal((await rows(tab, 'lbDetail'))[0], '0.01\t160000');
      const gap = await tab.evaluate(() => document.querySelector('#lbDetail [role="option"]')
        .getBoundingClientRect().top - document.getElementById('lbMain-0').getBoundingClientRect().bottom);
      assert.equal(gap, 0);
      await context.close();
    });

    test('the inputs and Calculate stay within reach while the table scrolls', async () => {
      const { tab, context } = await open();
      await calculate(tab);
      for (const row of [15, 29]) {
        await tab.$eval(`#lbMain-${row}`, (r) => r.scrollIntoView({ block: 'end' }));
        const reachable = await tab.evaluate(() => ['edKapacitet', 'edDiameter', 'btnCalculate'].map((id) => {
          const r = document.getElementById(id).getBoundingClientRect();
          const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
          return hit === document.getElementById(id) || document.getElementById(id).contains(hit);
        }));
        assert.deepEqual(reachable, [true, true, true], `scrolled to row ${row}`);
      }
      await tab.tap('#btnCalculate');
      assert.equal((await rows(tab, 'lbMain')).length, 30);
      await context.close();
    });
  });
}

describe('a phone', () => {
  test('the columns are headed with their units in the chosen language, each capacity below its head', async () => {
    const { tab, context } = await site.freshPage(phone);
    await calculate(tab);
    await tab.tap('#lbMain-4');
    for (const [language, heads] of [['English', ['Diameter (mm)', 'Capacity (m)']],
      ['Dansk', ['Diameter (mm)', 'Kapacitet (m)']]]) {
      await tab.select('#cbLanguage', language);
      const shown = await tab.evaluate(() => {
        const units = document.querySelector('#mainColumn .units');
        const capacityHead = units.children[1].getBoundingClientRect().left;
        const offsets = Array.from(document.querySelectorAll('[role="option"]'), (option) => {
          const text = option.firstChild;
          const range = document.createRange();
          range.setStart(text, text.data.indexOf('\t') + 1);
          range.setEnd(text, text.data.length);
          return Math.round(range.getBoundingClientRect().left - capacityHead);
        });
        return { heads: Array.from(units.children, (s) => s.textContent), offsets: [...new Set(offsets)] };
      });
      assert.deepEqual(shown, { heads, offsets: [0] }, language);
    }
    await context.close();
  });

  test('the number edits ask for a keypad with "." where the device writes one, else the standard one',
    async () => {
      const editsKeypad = async (locale) => {
        const { tab, context } = await site.freshPage({ ...phone, beforeLoad: async (t) => {
          if (locale) await (await t.createCDPSession()).send('Emulation.setLocaleOverride', { locale });
        } });
        // The device's separator comes from a worker, which may answer
        // after the page is ready.
        await tab.evaluate(() => windrake.keypad.chosen);
        await addLayers(tab, [['1', '0.20']]);
        const modes = await tab.$$eval('#edKapacitet, #edDiameter, #layerRows input',
          (edits) => edits.map((e) => `${e.inputMode || 'standard'} ${e.enterKeyHint}`));
        await context.close();
        return modes;
      };
      assert.deepEqual(await editsKeypad(null), Array(4).fill('decimal go'));
      assert.deepEqual(await editsKeypad('da-DK'), Array(4).fill('standard go'));
    });

  test('the go key calculates, and a message box comes up as on the desktop', async () => {
    const { tab, context } = await site.freshPage(phone);
    await tab.tap('#edKapacitet');
    await tab.keyboard.press('Enter');
    assert.equal((await rows(tab, 'lbMain'))[7], '0.40\t100');
    // The go key put the keyboard away: the edit is tapped again.
    await tab.$eval('#edKapacitet', (e) => { e.value = '100,5'; });
    await tab.tap('#edKapacitet');
    await tab.keyboard.press('Enter');
    assert.equal((await openBox(tab))?.text, 'Error in the diameter or capacity value!');
    await context.close();
  });

  test('the dark theme darkens the page and lightens its text', async () => {
    const luminance = async (theme) => {
      const { tab, context } = await site.freshPage({ ...phone, theme });
      const colours = await tab.evaluate(() => [getComputedStyle(document.body).backgroundColor,
        getComputedStyle(document.body).color]);
      await context.close();
      return colours.map((c) => c.match(/\d+/g).slice(0, 3).map(Number).reduce((a, b) => a + b) / 765);
    };
    const [lightPage, lightText] = await luminance('light');
    const [darkPage, darkText] = await luminance('dark');
    assert.ok(lightPage > 0.8 && lightText < 0.2, `light: page ${lightPage}, text ${lightText}`);
    assert.ok(darkPage < 0.2 && darkText > 0.8, `dark: page ${darkPage}, text ${darkText}`);
  });
});
