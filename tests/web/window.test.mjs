// The window on the page: the tables, the lists' selection by mouse and by
// key, the language, the error boxes, the About box and the keyboard.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { openBox, pressAccessKey, rows, selectedRow, typeInto, withSite } from './harness.mjs';

const { freshPage } = withSite();

const focusedId = (tab) => tab.evaluate(() => document.activeElement?.id ?? '');

describe('the tables', () => {
  test('Enter in an edit fills the main table; a click and the arrow keys fill the detail table', async () => {
    const { tab, context } = await freshPage();
    await typeInto(tab, 'edKapacitet', '100');
    await typeInto(tab, 'edDiameter', '0.40');
    await tab.keyboard.press('Enter');

    const main = await rows(tab, 'lbMain');
    assert.equal(main.length, 30);
    assert.deepEqual(main.slice(0, 12), ['0.05\t6400', '0.10\t1600', '0.15\t711', '0.20\t400', '0.25\t256',
      '0.30\t177', '0.35\t130', '0.40\t100', '0.45\t79', '0.50\t64', '0.55\t52', '0.60\t44']);
    assert.equal(main[29], '1.50\t7');
    assert.deepEqual(await rows(tab, 'lbDetail'), []);
    assert.equal(await selectedRow(tab, 'lbMain'), -1);

    await tab.click('#lbMain-7');
    assert.equal(await selectedRow(tab, 'lbMain'), 7);
    assert.deepEqual(await rows(tab, 'lbDetail'), ['0.35\t130', '0.36\t123', '0.37\t116', '0.38\t110',
      '0.39\t105', '0.40\t100', '0.41\t95', '0.42\t90', '0.43\t86', '0.44\t82', '0.45\t79']);
    assert.equal(await focusedId(tab), 'lbMain');
    assert.equal(await tab.$eval('#lbMain', (l) => l.getAttribute('aria-activedescendant')), 'lbMain-7');

    await tab.keyboard.press('ArrowDown');
    assert.equal(await selectedRow(tab, 'lbMain'), 8);
    const detail = await rows(tab, 'lbDetail');
    assert.equal(detail[0], '0.40\t100');
    assert.equal(detail.at(-1), '0.50\t64');

    await tab.keyboard.press('ArrowUp');
    await tab.keyboard.press('ArrowUp');
    assert.equal(await selectedRow(tab, 'lbMain'), 6);
    assert.equal((await rows(tab, 'lbDetail'))[0], '0.30\t177');

    // The detail list selects too, and fills nothing.
    await tab.click('#lbDetail-2');
    assert.equal(await selectedRow(tab, 'lbDetail'), 2);
    assert.equal(await selectedRow(tab, 'lbMain'), 6);

    // Enter in a list presses Calculate again: the tables start afresh.
    await tab.keyboard.press('Enter');
    assert.equal((await rows(tab, 'lbMain')).length, 30);
    assert.equal(await selectedRow(tab, 'lbMain'), -1);
    assert.deepEqual(await rows(tab, 'lbDetail'), []);
    await context.close();
  });

  test('the capacities stand in one column at the tab stop, 7.5 average characters in', async () => {
    const { tab, context } = await freshPage();
    await typeInto(tab, 'edKapacitet', '123456');
    await tab.keyboard.press('Enter');
    const offsets = await tab.$$eval('#lbMain [role="option"]', (options) => {
      const probe = document.createElement('span');
      probe.textContent = '0';
      options[0].append(probe);
      const ch = probe.getBoundingClientRect().width;
      probe.remove();
      return options.map((option) => {
        const text = option.firstChild;
        const range = document.createRange();
        range.setStart(text, text.data.indexOf('\t') + 1);
        range.setEnd(text, text.data.length);
        const padding = parseFloat(getComputedStyle(option).paddingLeft);
        return (range.getBoundingClientRect().left - option.getBoundingClientRect().left - padding) / ch;
      });
    });
    for (const offset of offsets) assert.ok(Math.abs(offset - 7.5) < 0.05, `capacity at ${offset} characters`);
    await context.close();
  });
});

describe('the language', () => {
  const texts = [
    { index: 1, capacity: 'Indtast linekapacitet (m):', calculate: 'Beregn', key: 'b', heading: 'Diameter,Kapacitet',
      language: 'Sprog:', error: 'Fejl i diameter eller kapacitet!', main: 'hovedtabel', detail: 'detaljetabel' },
    { index: 0, capacity: 'Enter line capacity (m):', calculate: 'Calculate', key: 'c', heading: 'Diameter,Capacity',
      language: 'Language:', error: 'Error in the diameter or capacity value!', main: 'main table',
      detail: 'detail table' },
  ];

  // As the browser hands them to a screen reader: both lists carry one
  // heading, and their descriptions tell them apart.
  test('a screen reader hears each control by its label and each list\'s table, in the language', async () => {
    const { tab, context } = await freshPage();
    const heard = async (id) => {
      const node = await tab.accessibility.snapshot({ root: await tab.$(`#${id}`) });
      return [node.name, node.description ?? ''];
    };
    for (const want of texts) {
      await tab.select('#cbLanguage', want.index === 1 ? 'Dansk' : 'English');
      const controls = ['edKapacitet', 'lbMain', 'lbDetail', 'cbLanguage'];
      assert.deepEqual(await Promise.all(controls.map(heard)), [
        [want.capacity, ''], [want.heading, want.main], [want.heading, want.detail], [want.language, '']]);
    }
    await context.close();
  });

  test('choosing a language changes every caption, the access key and the next message', async () => {
    const { tab, context } = await freshPage();
    for (const want of texts) {
      await tab.select('#cbLanguage', want.index === 1 ? 'Dansk' : 'English');
      const shown = await tab.evaluate(() => ({
        capacity: document.getElementById('lbCapacity').textContent,
        calculate: document.getElementById('btnCalculate').textContent,
        key: document.getElementById('btnCalculate').accessKey,
        underlined: document.querySelector('#btnCalculate u')?.textContent,
        headings: [document.getElementById('lbDiamCapa1').textContent,
                   document.getElementById('lbDiamCapa2').textContent],
        language: document.getElementById('lbLanguage').textContent,
      }));
      assert.deepEqual(shown, {
        capacity: want.capacity, calculate: want.calculate, key: want.key,
        underlined: want.calculate[0], headings: [want.heading, want.heading], language: want.language,
      });

      // The access key presses the button.
      await typeInto(tab, 'edDiameter', '0.50');
      await pressAccessKey(tab, want.key);
      assert.equal((await rows(tab, 'lbMain'))[9], '0.50\t100');

      await typeInto(tab, 'edDiameter', 'x');
      await tab.keyboard.press('Enter');
      assert.equal((await openBox(tab)).text, want.error);
      await tab.keyboard.press('Enter');
    }
    await context.close();
  });
});

describe('the boxes', () => {
  const cases = [
    { name: 'a diameter that is not a number', capacity: '100', diameter: 'abc',
      text: 'Error in the diameter or capacity value!', error: false },
    { name: 'a comma for the decimal point', capacity: '100', diameter: '0,40',
      text: 'Error in the diameter or capacity value!', error: false },
    { name: 'an empty capacity', capacity: '', diameter: '0.40',
      text: 'Error in the diameter or capacity value!', error: false },
    { name: 'a diameter beyond the double range', capacity: '100', diameter: '1e400',
      text: 'Floating point overflow.', error: true },
    { name: 'a capacity whose table leaves the integer range', capacity: '1e18', diameter: '0.40',
      text: 'Invalid floating point operation.', error: true },
  ];

  for (const c of cases) {
    test(`${c.name}: one modal box with one OK, and the focus back where it was`, async () => {
      const { tab, context } = await freshPage();
      await tab.keyboard.press('Enter');
      await tab.click('#lbMain-3');
      await typeInto(tab, 'edKapacitet', c.capacity);
      await typeInto(tab, 'edDiameter', c.diameter);
      await tab.keyboard.press('Enter');

      const box = await openBox(tab);
      assert.equal(box.id, 'messageBox');
      assert.equal(box.text, c.text);
      assert.equal(box.error, c.error);
      if (!c.error) assert.equal(box.caption, 'Windrake');
      assert.equal(box.focused, 'messageOk');
      assert.equal(await tab.$eval('#messageBox', (d) => d.matches(':modal')), true);
      assert.equal(await tab.$$eval('#messageBox button', (b) => b.length), 1);
      assert.deepEqual(await rows(tab, 'lbMain'), []);
      assert.deepEqual(await rows(tab, 'lbDetail'), []);

      await tab.keyboard.press('Enter');
      assert.equal(await openBox(tab), null);
      assert.equal(await focusedId(tab), 'edDiameter');
      await context.close();
    });
  }

  test('a message raised by a click in the list goes back to the list', async () => {
    const { tab, context } = await freshPage();
    await tab.keyboard.press('Enter');
    await typeInto(tab, 'edDiameter', '');
    await tab.click('#lbMain-4');
    assert.equal((await openBox(tab)).text, 'Error in the diameter or capacity value!');
    await tab.click('#messageOk');
    assert.equal(await focusedId(tab), 'lbMain');
    await context.close();
  });
});

describe('the help', () => {
  const languages = [
    { language: 'Dansk', caption: 'Hjælp', first: 'Tabellerne viser de hele meter',
      example: /(\d+) m ved (\d\.\d\d) mm giver (\d+) ved (\d\.\d\d) mm/g },
    { language: 'English', caption: 'Help', first: 'The tables show the whole metres',
      example: /(\d+) m at (\d\.\d\d) mm gives (\d+) at (\d\.\d\d) mm/g },
  ];

  test('Help opens the help in the chosen language, whose examples are the tables\' own figures', async () => {
    const { tab, context } = await freshPage();
    for (const { language, caption, first, example } of languages) {
      await tab.select('#cbLanguage', language);
      await tab.click('#btnHelp');
      const box = await openBox(tab);
      assert.deepEqual([box.id, box.caption, box.focused], ['helpBox', caption, 'helpOk']);
      const paragraphs = box.text.split(/\n+/);
      assert.equal(paragraphs.length, 8, box.text);
      assert.ok(paragraphs[0].startsWith(first), paragraphs[0]);
      // The backing answer sends the reader to the panel by the caption it
      // shows.
      const panel = await tab.$eval('#layersCaption', (h) => h.textContent);
      assert.ok(paragraphs[6].includes(`"${panel}"`), paragraphs[6]);
      await tab.keyboard.press('Escape');
      assert.equal(await openBox(tab), null);
      assert.equal(await focusedId(tab), 'btnHelp');

      // "250 m at 0.30 mm gives 8999 at 0.05 mm": what Calculate shows.
      const examples = [...box.text.matchAll(example)];
      assert.equal(examples.length, 2, box.text);
      for (const [, capacity, diameter, metres, at] of examples) {
        await typeInto(tab, 'edKapacitet', capacity);
        await typeInto(tab, 'edDiameter', diameter);
        await tab.keyboard.press('Enter');
        assert.ok((await rows(tab, 'lbMain')).includes(`${at}\t${metres}`), `${capacity} m at ${diameter} mm`);
      }
    }
    await context.close();
  });
});

describe('the window menu and the About box', () => {
  async function aboutShown(tab) {
    const box = await openBox(tab);
    assert.equal(box.id, 'AboutBox');
    assert.equal(box.caption, 'About');
    assert.equal(box.focused, 'OKButton');
    const texts = await tab.$$eval('#Panel1 p', (ps) => ps.map((p) => p.textContent));
    assert.deepEqual(texts.slice(0, 2), ['Windrake', 'Version 1.0']);
    assert.match(texts[2], /^Copyright \u00a9 /);
    assert.equal(texts[4], 'Comments: Freeware program  for calculating the line capacity for diameters ' +
      'not listed on the reel or in the manual.');
    assert.equal(await tab.$eval('#ProgramIcon', (img) => img.complete && img.naturalWidth > 0), true);
  }

  test('the icon at the top-left opens the menu; its About item opens the box', async () => {
    const { tab, context } = await freshPage();
    await tab.click('#windowMenuButton');
    const items = await tab.$$eval('#windowMenu [role="menuitem"]', (is) => is.map((i) => i.textContent));
    assert.deepEqual(items, ['About Windrake...']);
    assert.equal(await tab.$eval('#windowMenuButton', (b) => b.getAttribute('aria-expanded')), 'true');
    await tab.click('#windowMenu [role="menuitem"]');
    await aboutShown(tab);
    await tab.click('#OKButton');
    assert.equal(await openBox(tab), null);
    assert.equal(await tab.$eval('#windowMenu', (m) => m.hidden), true);
    await context.close();
  });

  const routes = [
    { name: 'Shift+F10', press: async (tab) => {
      await tab.keyboard.down('Shift');
      await tab.keyboard.press('F10');
      await tab.keyboard.up('Shift');
    } },
    { name: 'the context menu key', press: (tab) => tab.keyboard.press('ContextMenu') },
  ];
  for (const route of routes) {
    test(`${route.name} then A opens the About box, in English whatever the language`, async () => {
      const { tab, context } = await freshPage();
      await tab.select('#cbLanguage', 'Dansk');
      await tab.focus('#edDiameter');
      await route.press(tab);
      assert.equal(await tab.$eval('#windowMenu', (m) => m.hidden), false);
      await tab.keyboard.press('a');
      await aboutShown(tab);
      await tab.keyboard.press('Escape');
      assert.equal(await openBox(tab), null);
      assert.equal(await focusedId(tab), 'edDiameter');

      // Escape leaves the menu without a command.
      await route.press(tab);
      await tab.keyboard.press('Escape');
      assert.equal(await tab.$eval('#windowMenu', (m) => m.hidden), true);
      assert.equal(await openBox(tab), null);
      assert.equal(await focusedId(tab), 'edDiameter');
      await context.close();
    });
  }
});

test('the focus starts in the capacity and Tab goes the window\'s order', async () => {
  const { tab, context } = await freshPage();
  const order = [await focusedId(tab)];
  for (let i = 0; i < 5; i++) {
    await tab.keyboard.press('Tab');
    order.push(await focusedId(tab));
  }
  assert.deepEqual(order, ['edKapacitet', 'edDiameter', 'btnCalculate', 'lbMain', 'lbDetail', 'cbLanguage']);
  await context.close();
});
