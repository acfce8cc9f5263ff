// Start-up, once every other script has wired its part: creates the module
// with the page object, lets it build the window (its FormCreate), has the
// number edits' keypad chosen by what the module wrote in them, shows the
// window's client and gives the focus to the first control in tab order, and
// registers the offline cache where the page is served over http(s).
//
// A phone's processor is several times slower than a desktop's, and a page
// does not answer a tap while one of its tasks runs: the start is steps, each
// a task of its own, the page painted (its window without the client's
// texts, which come from the module) before the module is ready. Served over
// http(s), the browser compiles the module's WebAssembly (windrake.wasm)
// while it arrives, away from the page's thread. A page opened from the disk
// may not fetch it; it runs windrake-wasm.js instead, the same bytes as a
// script read as x-user-defined, one character a byte (the byte its low
// eight bits), which it hands to the module.
'use strict';

(() => {
  // The next step in a task of its own, after whatever the user or the
  // browser has waiting.
  const nextTask = () => globalThis.scheduler?.yield?.() ??
    new Promise((resolve) => { setTimeout(resolve, 0); });

  // The copy of the module for a page opened from the disk, in slices small
  // enough for one task each. (A plain loop: Uint8Array.from walks the
  // string as an iterator, which a phone feels as a long task.)
  async function embeddedModule() {
    await windrake.loadScript('windrake-wasm.js', 'x-user-defined');
    const text = globalThis.windrakeWasm;
    delete globalThis.windrakeWasm;
    const bytes = new Uint8Array(text.length);
    const slice = 1 << 15;
    for (let start = 0; start < text.length; start += slice) {
      if (start > 0) await nextTask();
      const end = Math.min(start + slice, text.length);
      // A typed array keeps the low eight bits of what it is given.
      for (let i = start; i < end; i++) bytes[i] = text.charCodeAt(i);
    }
    return bytes;
  }

  async function createModule() {
    const options = { page: windrake.page };
    if (location.protocol === 'file:') options.wasmBinary = await embeddedModule();
    // Without wasmBinary the module streams windrake.wasm from beside its
    // own script.
    return createWindrake(options);
  }

  async function start() {
    // After the page's scripts have run: the module's glue made and its
    // WebAssembly asked for. While it arrives: the worker that finds the
    // device's decimal separator, and the first look at the page's storage,
    // which opens the origin's whole store (a wait on the browser). Then the
    // module's settings unit started, then the window built.
    await nextTask();
    const created = createModule();
    await nextTask();
    windrake.keypad.prepare();
    await nextTask();
    try {
      void globalThis.localStorage?.length;
    } catch {
      // Storage refused: the module finds it so and keeps nothing.
    }
    const instance = await created;
    await nextTask();
    windrake.moduleCreated(instance);
    windrake.handle('windrake_session_start');
    await nextTask();
    windrake.handle('windrake_form_create');
    // Whenever the device's separator is known: its worker may start later
    // than the module on a busy phone, and the window need not wait.
    windrake.keypad.choose();
    await nextTask();
    document.body.classList.add('ready');
    // A box shown at start-up has the focus; it comes here once the box
    // closes (boxes.js).
    if (!windrake.boxes.isOpen()) windrake.firstControl().focus();
  }

  start();

  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker.register('sw.js');
  }
})();
