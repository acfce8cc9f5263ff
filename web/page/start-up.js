// Start-up, once every other script has wired its part: creates the module
// with the page object, lets it build the window (its FormCreate), chooses
// the number edits' keypad by what the module wrote in them, gives the focus
// to the first control in tab order, and registers the offline cache where
// the page is served over http(s).
'use strict';

(() => {
  // The module's WebAssembly comes as a string of one character a byte
  // (windrake-wasm.js), which a page opened from the disk can load too.
  // (A plain loop: Uint8Array.from walks the string as an iterator, which a
  // phone's slower processor feels as a long first task.)
  const text = globalThis.windrakeWasm;
  const wasmBinary = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) wasmBinary[i] = text.charCodeAt(i);
  delete globalThis.windrakeWasm;

  createWindrake({ page: windrake.page, wasmBinary }).then((instance) => {
    windrake.moduleCreated(instance);
    windrake.handle('windrake_form_create');
    windrake.keypad.choose();
    document.body.classList.add('ready');
    // A box shown at start-up has the focus; it comes here once the box
    // closes (boxes.js).
    if (!windrake.boxes.isOpen()) windrake.firstControl().focus();
  });

  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker.register('sw.js');
  }
})();
