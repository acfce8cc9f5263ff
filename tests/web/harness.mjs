// What every browser test of the page shares: the built edition served from
// 127.0.0.1 on a free port, Debian's chromium started headless with its
// background traffic off, and a record of every request a page makes.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

export const siteDir = process.env.WINDRAKE_WEB_SITE ??
  new URL('../../build/web/site', import.meta.url).pathname;

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves the edition as a static host does, on `port` (0: any free one),
// with `compress` each file gzip-compressed for a browser that takes that,
// as hosts serve scripts; `offline()` makes every request fail as if the
// network were gone, `override(path, body)` serves another content at one
// path.
export async function serveSite({ port = 0, compress = false } = {}) {
  let down = false;
  const overrides = new Map();
  const server = createServer(async (request, response) => {
    if (down) {
      request.socket.destroy();
      return;
    }
    const path = new URL(request.url, 'http://x').pathname;
    if (overrides.has(path)) {
      response.writeHead(200, { 'content-type': types[extname(path)], 'cache-control': 'no-cache' });
      response.end(overrides.get(path));
      return;
    }
    const file = normalize(join(siteDir, path.endsWith('/') ? `${path}index.html` : path));
    try {
      if (!file.startsWith(siteDir)) throw new Error('outside');
      const body = await readFile(file);
      const gzip = compress && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
      response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream',
                                'cache-control': 'no-cache', ...(gzip && { 'content-encoding': 'gzip' }) });
      response.end(gzip ? gzipSync(body, { level: 9 }) : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    offline(value = true) { down = value; },
    override(path, body) { overrides.set(path, body); },
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

export function launchBrowser(extraArgs = []) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-domain-reliability',
      '--disable-sync',
      '--no-first-run',
      '--no-default-browser-check',
      '--disable-features=Translate,OptimizationHints,MediaRouter',
      ...extraArgs,
    ],
  });
}

// A phone as the tests hold one: 360 × 740 CSS pixels, two device pixels to
// one, a touch screen.
export const phone = { width: 360, height: 740, touch: true };

// A new tab on the page, ready once the module has built the window. Every
// request the tab makes is kept in `requests`. `touch`: a phone's screen
// (touch events, two device pixels to one, the viewport as a phone takes
// it); `theme`: the colour scheme the system prefers, 'light' or 'dark'.
export async function openPage(browser, url,
  { width = 800, height = 600, touch = false, theme = 'light', beforeLoad } = {}) {
  const tab = await browser.newPage();
  const requests = [];
  tab.on('request', (request) => requests.push(request.url()));
  const errors = [];
  tab.on('pageerror', (error) => errors.push(error));
  await tab.setViewport({ width, height, deviceScaleFactor: touch ? 2 : 1, isMobile: touch, hasTouch: touch });
  await tab.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: theme }]);
  if (beforeLoad) await beforeLoad(tab);
  await tab.goto(url);
  await ready(tab);
  return { tab, requests, errors };
}

export async function ready(tab) {
  await tab.waitForSelector('body.ready');
}

// The rows of a list box as the page holds them.
export function rows(tab, list) {
  return tab.$$eval(`#${list} [role="option"]`, (options) => options.map((o) => o.textContent));
}

export function selectedRow(tab, list) {
  return tab.$eval(`#${list}`, (element) =>
    Array.from(element.children).findIndex((o) => o.getAttribute('aria-selected') === 'true'));
}

export async function typeInto(tab, id, text) {
  await tab.click(`#${id}`, { count: 3 });
  await tab.keyboard.press('Backspace');
  await tab.type(`#${id}`, text);
}

// Adds a layer row to the "Spool already holds" panel for each
// [length, diameter], typed as a user types them.
export async function addLayers(tab, layers) {
  for (const [length, diameter] of layers) {
    await tab.click('#btnAddLayer');
    await tab.type('#layerRows li:last-child .layer-length', length);
    await tab.type('#layerRows li:last-child .layer-diameter', diameter);
  }
}

// The open modal box, if any: its caption, text and the focused element.
export function openBox(tab) {
  return tab.evaluate(() => {
    const box = document.querySelector('dialog[open]');
    if (!box) return null;
    return {
      id: box.id,
      caption: box.querySelector('.caption-bar').textContent,
      text: box.querySelector('.message p, .panel, .help')?.innerText ?? '',
      error: box.classList.contains('error'),
      focused: document.activeElement?.id ?? '',
    };
  });
}

// Alt and a letter as a keyboard sends it: puppeteer drops the letter's text
// while Alt is down, and the browser finds the access key by that text.
export async function pressAccessKey(tab, letter) {
  const cdp = await tab.createCDPSession();
  const key = { modifiers: 1, key: letter, code: `Key${letter.toUpperCase()}`,
                windowsVirtualKeyCode: letter.toUpperCase().charCodeAt(0), text: letter, unmodifiedText: letter };
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...key });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
  await cdp.detach();
}

// Puts items into the origin's localStorage from a tab that is not the page,
// as something else of the origin (or an earlier edition) left them. A
// write reaches the browser's own copy of the storage after setItem has
// returned, and a tab closed at once can take a large one with it: a second
// tab's storage events say when each changed item has arrived there.
export async function storeItems(context, origin, items) {
  const [writer, watcher] = [await context.newPage(), await context.newPage()];
  for (const tab of [writer, watcher]) await tab.goto(`${origin}/manifest.webmanifest`);
  const entries = Object.entries(items);
  await watcher.evaluate((pairs) => {
    const left = new Set(pairs.filter(([name, text]) => localStorage.getItem(name) !== text).map(([name]) => name));
    window.arrived = new Promise((resolve) => {
      if (left.size === 0) resolve();
      addEventListener('storage', ({ key }) => {
        left.delete(key);
        if (left.size === 0) resolve();
      });
    });
  }, entries);
  await writer.evaluate((pairs) => {
    for (const [name, text] of pairs) localStorage.setItem(name, text);
  }, entries);
  await watcher.evaluate(() => window.arrived);
  await Promise.all([writer.close(), watcher.close()]);
}

// The origin's localStorage items as a page of it sees them.
export function storedItems(tab) {
  return tab.evaluate(() => Object.fromEntries(
    Array.from({ length: localStorage.length }, (_, i) => localStorage.key(i))
      .map((name) => [name, localStorage.getItem(name)])));
}

// What a browser does to a tab the user leaves: it is hidden (and a phone
// may then throw it away without another event).
export function hide(tab) {
  return tab.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

// For one test file: the edition served and a browser, both started before
// its tests and ended after them. `freshPage` opens the page in a browser
// context of its own, so that nothing one test stored reaches another;
// `stored` gives the items found in its localStorage when the page loads.
export function withSite() {
  const site = {};
  before(async () => {
    site.server = await serveSite();
    site.browser = await launchBrowser();
  });
  after(async () => {
    await site.browser?.close();
    await site.server?.close();
  });
  site.freshPage = async ({ stored, ...options } = {}) => {
    const context = await site.browser.createBrowserContext();
    if (stored) await storeItems(context, site.server.origin, stored);
    return { ...(await openPage(context, `${site.server.origin}/`, options)), context };
  };
  return site;
}
