// Measurements of the browser edition (not a test): the size of every file
// gzip-compressed and the whole against its budget, the time from the Enter
// key to the painted table by the page's own performance measure
// "enter-to-table" at a phone's width and a desktop's, the time until the
// page is ready with a stored item of 5 MB in several shapes (and the hide
// that writes a change into it), and the README's screenshots of the page (a
// phone upright and sideways and a tablet, each in the light and the dark
// theme, and the desktop width).
//
//   node measure.mjs [SCREENSHOT-FOLDER]
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, openPage, phone, serveSite, siteDir, storeItems } from './harness.mjs';
import { languageFiles } from './language_files.js';

// The module's WebAssembly comes twice: windrake.wasm, which a served page
// streams, and windrake-wasm.js, the same bytes as a script for a page
// opened from the disk. A page loads one of them: the edition counts the
// larger, compressed.
const copies = ['windrake.wasm', 'windrake-wasm.js'];
const sizes = readdirSync(siteDir).sort().map((file) => {
  const body = readFileSync(join(siteDir, file));
  return { file, bytes: body.length, packed: gzipSync(body, { level: 9 }).length };
});
const [uncounted] = sizes.filter(({ file }) => copies.includes(file)).sort((a, b) => a.packed - b.packed);
let total = 0;
console.log('file\tbytes\tgzip -9');
for (const { file, bytes, packed } of sizes) {
  if (file !== uncounted.file) total += packed;
  console.log(`${file}\t${bytes}\t${packed}${file === uncounted.file ? '\t(the module once more: not counted)' : ''}`);
}
// The edition's budget: 80 KB compressed for the code with English and
// Danish, taken as 80,000 bytes, and 1 KB more for each further language's
// texts.
const languages = languageFiles().length;
const budget = 80000 + 1000 * (languages - 2);
console.log(`edition, gzip -9: ${total} bytes (${(total / 1024).toFixed(1)} KiB), ` +
            `${total <= budget ? 'within' : 'OVER'} the budget of ${budget} bytes for ${languages} languages`);

const server = await serveSite();
const browser = await launchBrowser();
try {
  // Enter to the table, at a phone's width (where the page paints the most
  // rows) and at a desktop's.
  for (const [screen, size] of [['phone width', phone], ['desktop width', { width: 1280, height: 800 }]]) {
    const { tab } = await openPage(browser, `${server.origin}/`, size);
    const runs = 200;
    for (let i = 0; i < runs; i++) {
      await tab.focus('#edDiameter');
      await tab.keyboard.press('Enter');
      await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
    }
    for (const [name, what] of [['enter-to-table-filled', 'the table in the page'],
                                 ['enter-to-table', 'the painted table']]) {
      // The first presses warm the page up.
      const times = (await tab.evaluate((n) => performance.getEntriesByName(n).map((e) => e.duration), name))
        .slice(20).sort((a, b) => a - b);
      const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))].toFixed(2);
      console.log(`${screen}: Enter to ${what} over ${times.length} presses: median ${at(0.5)} ms, ` +
                  `90th percentile ${at(0.9)} ms, slowest ${at(1)} ms`);
    }
    await tab.close();
  }

  await measureLargeItems(browser, server.origin);

  // The README's screenshots: the phone upright and sideways and the tablet
  // in both themes with a row tapped, from the top of the page, and the
  // desktop width as a whole.
  const folder = process.argv[2];
  if (folder) {
    const shots = [
      ['screenshot-web-phone.png', { ...phone, theme: 'light' }],
      ['screenshot-web-phone-dark.png', { ...phone, theme: 'dark' }],
      ['screenshot-web-desktop.png', { width: 1280, height: 800 }],
      ['screenshot-web-sideways.png', { width: 740, height: 360, touch: true, theme: 'light' }],
      ['screenshot-web-sideways-dark.png', { width: 740, height: 360, touch: true, theme: 'dark' }],
      ['screenshot-web-tablet.png', { width: 1024, height: 768, touch: true, theme: 'light' }],
      ['screenshot-web-tablet-dark.png', { width: 1024, height: 768, touch: true, theme: 'dark' }],
    ];
    for (const [name, size] of shots) {
      const context = await browser.createBrowserContext();
      const { tab } = await openPage(context, `${server.origin}/`, size);
      await tab.keyboard.press('Enter');
      await tab.click('#lbMain-3');
      await tab.evaluate(() => window.scrollTo(0, 0));
      await tab.screenshot({ path: join(folder, name) });
      await context.close();
    }
    console.log(`screenshots in ${folder}`);
  }
} finally {
  await browser.close();
  await server.close();
}

// The store's item at its largest: 5,000,000 characters (a browser's quota
// for an origin is about 5 million), as something else of the origin, an
// earlier edition or a hand could leave it, beside the window's own values.
function largeItems() {
  const size = 5e6;
  const head = 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake\\Parameters]\r\n' +
               '"Language"=dword:00000001\r\n"Capacity"=dword:000000fa\r\n"Diameter"="0.3"\r\n';
  const repeat = (make) => {
    let text = head;
    for (let i = 0; text.length < size; i++) text += make(i);
    return text;
  };
  return [
    ['many keys', repeat((i) => `\r\n[HKEY_CURRENT_USER\\Software\\Other\\Key${i}]\r\n"Value"=dword:00000001\r\n`)],
    ['many values in one key', repeat((i) => `"Value${i}"="some text of a value"\r\n`)],
    ['one long text', `${head}"Note"="${'x'.repeat(size - head.length - 12)}"\r\n`],
    ['layers of 5 MB', `${head}"Layers"=hex(1):${'31,09,31,09,'.repeat((size - head.length) / 12 - 1)}00\r\n`],
    ['damaged lines', repeat((i) => `this line means nothing ${i}\r\n`)],
    ['comments', repeat((i) => `; a comment ${i}\r\n`)],
  ].map(([name, text]) => [name, text.slice(0, size + 200)]);
}

// The page's ready moment (body.ready), from the start of its navigation.
async function readyTime(context, origin) {
  const tab = await context.newPage();
  await tab.evaluateOnNewDocument(() => {
    new MutationObserver((_, observer) => {
      if (document.body?.classList.contains('ready')) {
        globalThis.windrakeReadyAt = performance.now();
        observer.disconnect();
      }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['class'] });
  });
  await tab.goto(`${origin}/`);
  await tab.waitForSelector('body.ready', { timeout: 120000 });
  return { tab, ready: await tab.evaluate(() => globalThis.windrakeReadyAt) };
}

async function measureLargeItems(browser, origin) {
  const item = 'windrake/registry/HKEY_CURRENT_USER.reg';
  const context = await browser.createBrowserContext();
  try {
    const empty = (await readyTime(context, origin)).ready;
    console.log(`page ready with nothing stored: ${empty.toFixed(0)} ms`);
  } finally {
    await context.close();
  }
  for (const [shape, text] of largeItems()) {
    const times = [];
    let closing = null;
    for (let run = 0; run < 3; run++) {
      const context = await browser.createBrowserContext();
      try {
        await storeItems(context, origin, { [item]: text });
        const { tab, ready } = await readyTime(context, origin);
        times.push(ready);
        if (run === 0) {
          await tab.$eval('#edKapacitet', (edit) => { edit.value = '123'; });
          closing = await tab.evaluate(() => {
            Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
            const start = performance.now();
            document.dispatchEvent(new Event('visibilitychange'));
            return performance.now() - start;
          });
        }
      } finally {
        await context.close();
      }
    }
    times.sort((a, b) => a - b);
    console.log(`page ready with a ${(text.length / 1e6).toFixed(1)} MB item of ${shape}: ` +
                `median ${times[1].toFixed(0)} ms (of ${times.map((t) => t.toFixed(0)).join(', ')})` +
                `${closing === null ? '' : `; a change written at the hide ${closing.toFixed(0)} ms`}`);
  }
}
