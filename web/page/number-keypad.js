// The on-screen keyboard of the number edits (the window's two and each
// layer's). index.html asks for inputmode="decimal": a keypad of the digits
// and the device's own decimal separator. That key is "," where the
// device's region writes decimals with a comma (an iPhone set to Denmark or
// Germany; iOS's keypad then has no "." at all, nor a minus), and the
// window's numbers take no comma. The module writes its numbers with the
// decimal point it reads (the diameter it puts in its edit at start-up,
// "0.40"): where the device's separator is not in that text, the edits get
// the standard keyboard, whose numbers page has the digits, "." and "-".
//
//   windrake.keypad.prepare()  starts finding the device's separator
//                              (decimal-separator.js), away from the page's
//                              thread where a worker can start
//   windrake.keypad.choose()   once the module has filled the edits; the
//                              keyboard is chosen once the separator is found
//   windrake.keypad.chosen     resolves then (null before choose())
'use strict';

(() => {
  const { byId } = windrake;
  const script = 'decimal-separator.js';
  let separator = null;

  function find() {
    return new Promise((resolve) => {
      // Not found: the standard keyboard, which has "." whatever the region.
      const here = () => windrake.loadScript(script).then(() => resolve(decimalSeparator()), () => resolve(''));
      let worker;
      try {
        worker = new Worker(script);
      } catch {
        here();
        return;
      }
      worker.onmessage = (event) => {
        worker.terminate();
        resolve(event.data);
      };
      worker.onerror = (event) => {
        event.preventDefault();
        worker.terminate();
        here();
      };
    });
  }

  function prepare() {
    separator ??= find();
  }

  function choose() {
    prepare();
    keypad.chosen = separator.then((found) => {
      if (found && byId('edDiameter').value.includes(found)) return;
      for (const root of [document, byId('layerRow').content]) {
        for (const edit of root.querySelectorAll('[inputmode="decimal"]')) edit.removeAttribute('inputmode');
      }
    });
  }

  const keypad = { prepare, choose, chosen: null };
  windrake.keypad = keypad;
})();
