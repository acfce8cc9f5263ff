// The window's own events, each passed to the module's handler: Calculate
// (by click, by its access key, or by Enter), the language drop-down, and
// the close. Enter in an edit, a list or the drop-down presses Calculate,
// the window's default button; on a button it presses that button. A page
// is closed (or thrown away while hidden, on a phone) without asking: both
// routes are the module's close, and a page shown again goes on.
//
//   windrake.enterCalculates(container, accepts)
//       Enter on an element of container that accepts(element) takes
//       presses Calculate too (the layer panel's edits)
'use strict';

(() => {
  const { byId, handle, timing } = windrake;
  const calculate = byId('btnCalculate');

  function enterCalculates(container, accepts) {
    container.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.altKey || event.ctrlKey || event.metaKey) return;
      if (!accepts(event.target)) return;
      event.preventDefault();
      if (event.repeat) return;
      timing.markInput(event);
      calculate.click();
    });
  }

  enterCalculates(byId('Form1'), (target) => !target.closest('button, .menu'));

  calculate.addEventListener('click', () => {
    handle('windrake_calculate');
    timing.markTablePainted();
  });

  byId('cbLanguage').addEventListener('change', () => handle('windrake_language_change'));

  window.addEventListener('pagehide', () => handle('windrake_close'));
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') handle('windrake_close');
  });

  windrake.enterCalculates = enterCalculates;
})();
