// The window's own events, each passed to the module as the event of its
// control: a click of a button of the window (Calculate, by click, by its
// access key or by Enter), a text typed in an edit, a choice in the
// language drop-down, and the close. Enter in an edit, a list or the drop-down presses the window's
// default button; on a button it presses that button. A page is closed (or
// thrown away while hidden, on a phone) without asking: both routes are the
// module's close, and a page shown again goes on.
//
//   windrake.enterPressesDefault(container, accepts)
//       Enter on an element of container that accepts(element) presses the
//       default button too (the layer panel's edits)
//   windrake.showLanguage()
//       the page's texts say they are in the language the drop-down shows
'use strict';

(() => {
  const { byId, handle, timing } = windrake;
  const language = byId('cbLanguage');

  function pressDefaultButton() {
    if (windrake.form) byId(windrake.form.defaultButton)?.click();
  }

  function enterPressesDefault(container, accepts) {
    container.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.altKey || event.ctrlKey || event.metaKey) return;
      if (!accepts(event.target)) return;
      event.preventDefault();
      if (event.repeat) return;
      timing.markInput(event);
      const { target } = event;
      const goKey = target.matches('input') && windrake.layout();
      pressDefaultButton();
      // A touch screen's go key: the on-screen keyboard goes, as it does
      // for a tap on Calculate, and shows the table it would cover (a
      // screen reader hears of it through tablesFilled). A box the press
      // opened has the focus already and keeps it. In the frame that shows
      // the table: a blur here would lay the page out for the focus's
      // sake, and the frame then again for the new rows.
      if (goKey) {
        requestAnimationFrame(() => {
          if (target === document.activeElement) target.blur();
        });
      }
    });
  }

  enterPressesDefault(byId('Form1'), (target) => !target.closest('button, .menu'));

  for (const button of byId('Form1').querySelectorAll('.client button[id]')) {
    button.addEventListener('click', () => {
      windrake.controlEvent(button.id);
      if (button.id === windrake.form?.defaultButton) timing.markTablePainted();
    });
  }

  // Nothing selected reads as the first language, as the captions do.
  function showLanguage() {
    const shown = language.options[language.selectedIndex] ?? language.options[0];
    if (shown) document.documentElement.lang = shown.lang;
  }

  // Typing in an edit is the user's edit of its setting (page_session.h).
  for (const edit of byId('Form1').querySelectorAll('.inputs input[id]')) {
    edit.addEventListener('input', () => windrake.controlEvent(edit.id));
  }

  language.addEventListener('change', () => {
    showLanguage();
    windrake.controlEvent('cbLanguage');
  });

  window.addEventListener('pagehide', () => handle('windrake_close'));
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') handle('windrake_close');
  });

  windrake.enterPressesDefault = enterPressesDefault;
  windrake.showLanguage = showLanguage;
})();
