// Measurements of the browser edition (not a test): the size of every file
// gzip-compressed and the whole against its budget, the time from the Enter
// key to the painted table by the page's own performance measure
// "enter-to-table", and the two screenshots for the README.
//
//   node measure.mjs [SCREENSHOT-FOLDER]
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, openPage, serveSite, siteDir } from './harness.mjs';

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
  const { tab } = await openPage(browser, `${server.origin}/`, { width: 1024, height: 700 });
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
    console.log(`Enter to ${what} over ${times.length} presses: median ${at(0.5)} ms, ` +
                `90th percentile ${at(0.9)} ms, slowest ${at(1)} ms`);
  }

  const folder = process.argv[2];
  if (folder) {
    await tab.click('#lbMain-7');
    const window = await tab.$('.window');
    const box = await window.boundingBox();
    await tab.screenshot({ path: join(folder, 'screenshot-web-desktop.png'),
      clip: { x: box.x - 8, y: box.y - 8, width: box.width + 16, height: box.height + 16 } });
    const phone = (await openPage(browser, `${server.origin}/`, { width: 360, height: 740 })).tab;
    await phone.keyboard.press('Enter');
    await phone.click('#lbMain-7');
    await phone.evaluate(() => window.scrollTo(0, 0));
    await phone.screenshot({ path: join(folder, 'screenshot-web-phone.png') });
    console.log(`screenshots in ${folder}`);
  }
} finally {
  await browser.close();
  await server.close();
}
