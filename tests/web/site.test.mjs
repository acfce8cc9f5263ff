// The edition as a site: the window at desktop widths, what it asks of the
// network and of the policy, accessibility at desktop and phone widths in
// both themes, offline use after the first visit, a new edition taking
// over, and the page opened from the disk. (The phone's layout: phone.test.mjs.)
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { readdirSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { addLayers, openBox, openPage, phone, ready, rows, serveSite, siteDir, withSite } from './harness.mjs';
import { languageFiles } from './language_files.js';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

const site = withSite();
const { freshPage } = site;

// By the keyboard, which reaches the window menu at every width.
async function openMenu(tab) {
  await tab.keyboard.down('Shift');
  await tab.keyboard.press('F10');
  await tab.keyboard.up('Shift');
}

async function openAbout(tab) {
  await openMenu(tab);
  await tab.keyboard.press('a');
}

async function openMessage(tab) {
  await tab.$eval('#edDiameter', (e) => { e.value = 'x'; });
  await tab.focus('#edDiameter');
  await tab.keyboard.press('Enter');
}

async function calculateAndSelect(tab) {
  await tab.keyboard.press('Enter');
  await tab.click('#lbMain-7');
}

async function layersAndTables(tab) {
  await addLayers(tab, [['50', '0.40'], ['20', '0.20']]);
  await tab.keyboard.press('Enter');
  await tab.click('#lbMain-7');
}

// The states of the window worth looking at, each from a fresh page.
const states = [
  { name: 'layers in the panel and the tables on them', reach: layersAndTables },
  { name: 'the tables filled and a row selected', reach: calculateAndSelect },
  { name: 'the window menu open', reach: openMenu },
  { name: 'the About box', reach: openAbout },
  { name: 'the help', reach: (tab) => tab.click('#btnHelp') },
  { name: 'the message box', reach: openMessage },
];

describe('the desktop width', () => {
  // The window as designed, scaled as a whole where the screen has room:
  // every control of the client area where the design table places it (the
  // build writes each place as custom properties of the control; a label
  // has no width: it fits its caption), times one scale.
  const widths = [
    { width: 800, height: 600, scale: 1 },
    { width: 1280, height: 800, scale: 1.75 },
  ];
  for (const { width, height, scale } of widths) {
    test(`at ${width} × ${height} every control stands at its designed place and size, times ${scale}`, async () => {
      const { tab, context } = await freshPage({ width, height });
      const { controls, clientWidth } = await tab.evaluate(() => {
        const client = document.querySelector('.client');
        const origin = client.getBoundingClientRect();
        return {
          clientWidth: Number(getComputedStyle(client).getPropertyValue('--client-width')),
          controls: Array.from(client.querySelectorAll('.inputs > *, .column > :not(.units), #lbLanguage, #cbLanguage'))
            .map((element) => {
              const style = getComputedStyle(element);
              const designed = ['--left', '--top', '--width', '--height']
                .map((name) => style.getPropertyValue(name).trim())
                .map((value) => (value === '' ? null : Number(value)));
              const r = element.getBoundingClientRect();
              return { id: element.id, designed, placed: [r.left - origin.left, r.top - origin.top, r.width, r.height] };
            }),
        };
      });
      assert.equal(controls.length, 11);  // the window's twelve but Exit
      for (const { id, designed, placed } of controls) {
        assert.ok(designed[0] !== null, `${id} has no place`);
        designed.forEach((value, i) => {
          if (value !== null) assert.ok(Math.abs(placed[i] - value * scale) < 1, `${id}: ${placed} for ${designed}`);
        });
      }
      // The client area keeps its proportions.
      const client = await tab.$eval('.client', (c) => c.getBoundingClientRect().toJSON());
      assert.ok(Math.abs(client.width - clientWidth * scale) < 1);
      await context.close();
    });
  }

  // The boxes take their sizes from the design table's About box (its
  // figures on the page's root), times the same scale: the box's width, its
  // icon, and its OK, which every box's OK matches.
  for (const { width, height, scale } of widths) {
    test(`at ${width} × ${height} the About box and every box's OK have the designed sizes, times ${scale}`, async () => {
      const { tab, context } = await freshPage({ width, height });
      const seen = (ids) => tab.evaluate((ids) => {
        const root = getComputedStyle(document.documentElement);
        const designed = {};
        for (const name of ['AboutBox-width', 'ProgramIcon-width', 'ProgramIcon-height', 'OKButton-width',
                            'OKButton-height']) {
          designed[name] = Number(root.getPropertyValue(`--${name}`));
        }
        const boxes = Object.fromEntries(ids.map((id) => [id, document.getElementById(id).getBoundingClientRect().toJSON()]));
        return { designed, boxes };
      }, ids);
      const near = (actual, designed, what) =>
        assert.ok(designed > 0 && Math.abs(actual - designed * scale) < 1, `${what}: ${actual} for ${designed}`);

      await openAbout(tab);
      await tab.waitForSelector('#AboutBox[open]');
      const { designed, boxes } = await seen(['AboutBox', 'ProgramIcon', 'OKButton']);
      near(boxes.AboutBox.width, designed['AboutBox-width'], 'the About box');
      near(boxes.ProgramIcon.width, designed['ProgramIcon-width'], 'the icon\'s width');
      near(boxes.ProgramIcon.height, designed['ProgramIcon-height'], 'the icon\'s height');
      near(boxes.OKButton.width, designed['OKButton-width'], 'OK\'s width');
      near(boxes.OKButton.height, designed['OKButton-height'], 'OK\'s height');
      await tab.keyboard.press('Enter');

      await openMessage(tab);
      await tab.waitForSelector('#messageBox[open]');
      const message = await seen(['messageOk']);
      assert.ok(message.boxes.messageOk.width >= designed['OKButton-width'] * scale - 1, 'the message box\'s OK');
      near(message.boxes.messageOk.height, designed['OKButton-height'], 'the message box\'s OK\'s height');
      await context.close();
    });
  }

  // Where a caption is too long for its language, a label runs into the
  // control to its right, wraps, or a button cuts its caption.
  test('at 800 × 600 every language\'s captions fit their places', async () => {
    const { tab, context } = await freshPage({ width: 800, height: 600 });
    for (const { item } of languageFiles()) {
      await tab.select('#cbLanguage', item);
      const faults = await tab.evaluate(() => {
        const box = (id) => document.getElementById(id).getBoundingClientRect();
        const client = document.querySelector('.client').getBoundingClientRect();
        const found = [];
        for (const [label, next] of [['lbCapacity', 'edKapacitet'], ['lbDiameter', 'edDiameter'],
                                     ['lbDiamCapa1', 'lbDiamCapa2'], ['lbLanguage', 'cbLanguage']]) {
          if (box(label).right > box(next).left) found.push(`${label} runs into ${next}`);
        }
        if (box('lbDiamCapa2').right > client.right) found.push('lbDiamCapa2 leaves the window');
        for (const id of ['lbCapacity', 'lbDiameter', 'lbDiamCapa1', 'lbDiamCapa2', 'lbLanguage']) {
          const designed = Number(getComputedStyle(document.getElementById(id)).getPropertyValue('--height'));
          if (box(id).height > designed + 0.5) found.push(`${id} wraps`);
        }
        // The page has no Exit.
        const calculate = document.getElementById('btnCalculate');
        if (calculate.scrollWidth > calculate.clientWidth) found.push('btnCalculate cuts its caption');
        return found;
      });
      assert.deepEqual(faults, [], item);
    }
    await context.close();
  });

  for (const theme of ['light', 'dark']) {
    test(`at 1280 × 800, ${theme} theme, the window, the panel and the chart stand side by side, centred`,
      async () => {
        const { tab, context } = await freshPage({ width: 1280, height: 800, theme });
        await tab.keyboard.press('Enter');
        const boxes = await tab.$$eval('#Form1, #layersPanel, #chartPanel',
          (elements) => elements.map((e) => e.getBoundingClientRect().toJSON()));
        const [window, panel, chart] = boxes;
        assert.ok(panel.left >= window.right && chart.left >= window.right, 'beside the window');
        assert.ok(chart.top >= panel.bottom, 'the chart below the panel');
        const left = Math.min(...boxes.map((b) => b.left));
        const right = Math.max(...boxes.map((b) => b.right));
        assert.ok(Math.abs(left - (1280 - right)) <= 1, `margins ${left} and ${1280 - right}`);
        assert.ok(Math.max(...boxes.map((b) => b.bottom)) <= 800, 'none below the screen');
        await context.close();
      });
  }
});

describe('network, policy and accessibility', () => {
  test('a whole session asks nothing outside the origin and breaks no policy', async () => {
    const context = await site.browser.createBrowserContext();
    const consoleErrors = [];
    const { tab, requests, errors } = await openPage(context, `${site.server.origin}/`, {
      beforeLoad: async (t) => {
        await t.evaluateOnNewDocument(() => {
          window.policyViolations = [];
          document.addEventListener('securitypolicyviolation',
            (e) => window.policyViolations.push(`${e.violatedDirective} ${e.blockedURI}`));
        });
        t.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
      },
    });
    await calculateAndSelect(tab);
    await tab.select('#cbLanguage', 'Dansk');
    await openAbout(tab);
    await tab.keyboard.press('Enter');
    await openMessage(tab);
    await tab.keyboard.press('Enter');
    await tab.reload();
    await ready(tab);

    assert.ok(requests.some((url) => url.endsWith('/windrake.js')));
    assert.deepEqual(requests.filter((url) => !url.startsWith(`${site.server.origin}/`)), []);
    assert.deepEqual(await tab.evaluate(() => window.policyViolations), []);
    assert.deepEqual(errors, []);
    assert.deepEqual(consoleErrors, []);
    const policy = await tab.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content);
    const directives = Object.fromEntries(policy.split(';').map((d) => d.trim().split(/\s+/))
      .map(([name, ...sources]) => [name, sources.join(' ')]));
    assert.equal(directives['default-src'], "'none'");
    assert.equal(directives['script-src'], "'self' 'wasm-unsafe-eval'");
    assert.equal(directives['style-src'], "'self'");
    assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|\*|https?:/);
    await context.close();
  });

  const screens = [{ width: 1280, height: 800 }, phone];
  for (const screen of screens) {
    for (const theme of ['light', 'dark']) {
      for (const state of states) {
        test(`axe finds nothing at ${screen.width} pixels, ${theme} theme, with ${state.name}`, async () => {
          const context = await site.browser.createBrowserContext();
          const { tab } = await openPage(context, `${site.server.origin}/`,
            { ...screen, theme, beforeLoad: (t) => t.setBypassCSP(true) });
          await state.reach(tab);
          await tab.addScriptTag({ path: axePath });
          const result = await tab.evaluate(() => window.axe.run(document));
          const violations = result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
          assert.deepEqual(violations, []);
          await context.close();
        });
      }
    }
  }
});

describe('offline and updates', () => {
  // Until a worker controls the page and has finished taking over (the
  // controller changes before its activation has run).
  function controlled(tab, { next = false } = {}) {
    return tab.evaluate(async (waitForNext) => {
      const container = navigator.serviceWorker;
      if (waitForNext || !container.controller) {
        await new Promise((resolve) => container.addEventListener('controllerchange', resolve, { once: true }));
      }
      const worker = container.controller;
      while (worker.state !== 'activated') {
        await new Promise((resolve) => worker.addEventListener('statechange', resolve, { once: true }));
      }
    }, next);
  }

  // Served, the page streams the module's WebAssembly (windrake.wasm) and
  // never loads the copy a page opened from the disk runs; the offline cache
  // keeps what a served page loads.
  test('after the first visit the page works with the network gone, on the module it streamed', async () => {
    const own = await serveSite();
    const context = await site.browser.createBrowserContext();
    const { tab, requests } = await openPage(context, `${own.origin}/`);
    await controlled(tab);
    const cached = await tab.evaluate(async () => {
      const [name] = await caches.keys();
      return (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname);
    });
    const loaded = requests.map((url) => new URL(url).pathname);
    assert.ok(loaded.includes('/windrake.wasm'));
    own.offline();
    await tab.reload();
    await ready(tab);
    await tab.keyboard.press('Enter');
    assert.equal((await rows(tab, 'lbMain'))[7], '0.40\t100');
    assert.deepEqual(requests.map((url) => new URL(url).pathname).filter((p) => p === '/windrake-wasm.js'), []);
    // The worker itself the browser keeps.
    const files = readdirSync(siteDir).filter((f) => f !== 'sw.js' && f !== 'windrake-wasm.js').map((f) => `/${f}`);
    assert.deepEqual(cached.sort(), ['/', ...files].sort());
    await context.close();
    await own.close();
  });

  test('the browser finds the page installable, with its icons at 192 and 512 pixels', async () => {
    // Not in a private context, where nothing installs; a server of its own
    // keeps its origin apart from the other tests.
    const own = await serveSite();
    const { tab } = await openPage(site.browser, `${own.origin}/`);
    await controlled(tab);
    const cdp = await tab.createCDPSession();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { errors, data } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    const sizes = await tab.evaluate(async (icons) => Promise.all(icons.map(async (icon) => {
      const image = new Image();
      image.src = icon.src;
      await image.decode();
      return `${icon.sizes} ${image.naturalWidth}x${image.naturalHeight}`;
    })), JSON.parse(data).icons);
    assert.deepEqual(sizes, ['192x192 192x192', '512x512 512x512']);
    await tab.close();
    await own.close();
  });

  test('a new edition served replaces the cached one', async () => {
    const own = await serveSite();
    const context = await site.browser.createBrowserContext();
    const { tab } = await openPage(context, `${own.origin}/`);
    await controlled(tab);
    const before = await tab.evaluate(() => caches.keys());
    assert.equal(before.length, 1);

    // The next edition: another worker under another cache name.
    const worker = await readFile(join(siteDir, 'sw.js'), 'utf8');
    own.override('/sw.js', worker.replace(before[0], `${before[0]}-next`));
    const taken = controlled(tab, { next: true });
    await tab.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await taken;
    assert.deepEqual(await tab.evaluate(() => caches.keys()), [`${before[0]}-next`]);
    await context.close();
    await own.close();
  });
});

// A page opened from the disk may not fetch windrake.wasm: it runs the
// module's copy in windrake-wasm.js, with no network at all.
test('opened from the disk with no network, the page calculates on its own', async () => {
  const context = await site.browser.createBrowserContext();
  const consoleErrors = [];
  const { tab, errors, requests } = await openPage(context, `file://${join(siteDir, 'index.html')}`, {
    beforeLoad: async (t) => {
      await t.setOfflineMode(true);
      t.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
    },
  });
  await tab.keyboard.press('Enter');
  const main = await rows(tab, 'lbMain');
  assert.deepEqual([main.length, main[0], main[7], main[29]], [30, '0.05\t6400', '0.40\t100', '1.50\t7']);
  await tab.click('#lbMain-0');
  assert.ok((await rows(tab, 'lbDetail')).length > 0);
  assert.equal(await openBox(tab), null);
  const loaded = requests.map((url) => url.slice(url.lastIndexOf('/') + 1));
  assert.ok(loaded.includes('windrake-wasm.js'));
  assert.ok(!loaded.includes('windrake.wasm'));
  assert.deepEqual(requests.filter((url) => !url.startsWith('file://')), []);
  assert.deepEqual(errors, []);
  assert.deepEqual(consoleErrors, []);
  await context.close();
});
