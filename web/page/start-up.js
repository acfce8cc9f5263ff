// Start-up, once every other script has wired its part: creates the module
// with the page object, lets it build the window (its FormCreate), gives the
// focus to the first control in tab order, and registers the offline cache
// where the page is served over http(s).
'use strict';

(() => {
  const { byId } = windrake;
  // The module's WebAssembly comes as a string of one character a byte
  // (windrake-wasm.js), which a page opened from the disk can load too.
  const wasmBinary = Uint8Array.from(globalThis.windrakeWasm, (c) => c.charCodeAt(0));
  delete globalThis.windrakeWasm;

  createWindrake({ page: windrake.page, wasmBinary }).then((instance) => {
    windrake.moduleCreated(instance);
    windrake.handle('windrake_form_create');
    document.body.classList.add('ready');
    byId('edKapacitet').focus();
  });

  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker.register('sw.js');
  }
})();
