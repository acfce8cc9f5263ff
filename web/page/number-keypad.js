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
//   windrake.keypad.prepare()  finds the device's separator: the first use
//                              of the locale's data, a step of its own at
//                              start-up
//   windrake.keypad.choose()   once the module has filled the edits
'use strict';

(() => {
  const { byId } = windrake;
  let separator = null;

  function prepare() {
    separator ??= new Intl.NumberFormat().formatToParts(0.5).find((part) => part.type === 'decimal')?.value;
  }

  function choose() {
    prepare();
    if (byId('edDiameter').value.includes(separator)) return;
    for (const root of [document, byId('layerRow').content]) {
      for (const edit of root.querySelectorAll('[inputmode="decimal"]')) edit.removeAttribute('inputmode');
    }
  }

  windrake.keypad = { prepare, choose };
})();
