// Measurements of the browser edition (not a test): the size of every file
// gzip-compressed and the whole against its budget, the time from the Enter
// key to the painted table by the page's own performance measure
// "enter-to-table" at a phone's width and a desktop's, and the README's
// screenshots of the page (a phone in the light and the dark theme, the
// desktop width).
//
//   node measure.mjs [SCREENSHOT-FOLDER]
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, openPage, phone, serveSite, siteDir } from './harness.mjs';

let total = 0;
console.log('file\tbytes\tgzip -9');
for (const file of readdirSync(siteDir).sort()) {
  const body = readFileSync(join(siteDir, file));
  const packed = gzipSync(body, { level: 9 }).length;
  total += packed;
  console.log(`${file}\t${body.length}\t${packed}`);
}
// The edition's budget: 80 KB compressed, taken as 80,000 bytes.
const budget = 80000;
console.log(`edition, gzip -9: ${total} bytes (${(total / 1024).toFixed(1)} KiB), ` +
            `${total <= budget ? 'within' : 'OVER'} the budget of ${budget} bytes`);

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

  // The README's screenshots: the phone in both themes with a row tapped,
  // from the top of the page, and the desktop width as a whole.
  const folder = process.argv[2];
  if (folder) {
    const shots = [
      ['screenshot-web-phone.png', { ...phone, theme: 'light' }],
      ['screenshot-web-phone-dark.png', { ...phone, theme: 'dark' }],
      ['screenshot-web-desktop.png', { width: 1280, height: 800 }],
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
