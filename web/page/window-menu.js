// The window menu: the entries the behaviour inserts, by position, opened
// from the icon at the top-left, with Shift+F10 or the context-menu key
// anywhere in the window, or a right-click on its background (an edit keeps
// the browser's own menu for copy and paste). Not while a box is open. A
// chosen entry is the module's system command. Each entry is a plain button
// of #windowMenuBar too, which only a phone shows: it has no Shift+F10 and
// no right button.
//
//   windrake.windowMenu.insert(position, entry)
//       entry: { separator: true } or { command, text } ("&" marks the key)
//   windrake.windowMenu.close(restoreFocus)
'use strict';

(() => {
  const { byId, handle } = windrake;
  const menu = byId('windowMenu');
  const button = byId('windowMenuButton');
  const bar = byId('windowMenuBar');
  const entries = [];
  let focusBefore = null;

  function insert(position, entry) {
    if (position < 0) return;
    entries.splice(Math.min(position, entries.length), 0, entry);
    build();
  }

  function entryButton(entry) {
    const item = document.createElement('button');
    item.type = 'button';
    windrake.accessKeys.show(item, entry.text);
    item.removeAttribute('accesskey');
    item.addEventListener('click', () => choose(entry.command));
    return item;
  }

  function build() {
    bar.replaceChildren(...entries.filter((entry) => !entry.separator).map(entryButton));
    // A separator only between entries: the browser offers none of the
    // desktop's standard entries above the program's own.
    const shown = entries.filter((entry, i) =>
      !entry.separator ||
      (entries.slice(0, i).some((e) => !e.separator) &&
       entries.slice(i + 1).some((e) => !e.separator) &&
       !entries[i - 1].separator));
    menu.replaceChildren(...shown.map((entry) => {
      if (entry.separator) {
        const line = document.createElement('div');
        line.setAttribute('role', 'separator');
        return line;
      }
      const item = entryButton(entry);
      item.setAttribute('role', 'menuitem');
      item.tabIndex = -1;
      item.dataset.key = windrake.accessKeys.parse(entry.text).key.toLowerCase();
      return item;
    }));
  }

  function items() {
    return Array.from(menu.querySelectorAll('[role="menuitem"]'));
  }

  function open() {
    const all = items();
    if (all.length === 0 || !menu.hidden || windrake.boxes.isOpen()) return;
    focusBefore = document.activeElement;
    menu.hidden = false;
    button.setAttribute('aria-expanded', 'true');
    all[0].focus();
  }

  function close(restoreFocus) {
    if (menu.hidden) return;
    menu.hidden = true;
    button.setAttribute('aria-expanded', 'false');
    if (restoreFocus && focusBefore && focusBefore !== document.body) focusBefore.focus();
    else if (restoreFocus) byId('edKapacitet').focus();
  }

  function choose(command) {
    close(true);
    handle('windrake_system_command', command);
  }

  button.addEventListener('click', () => (menu.hidden ? open() : close(true)));
  button.addEventListener('mousedown', (event) => event.preventDefault());

  menu.addEventListener('keydown', (event) => {
    const all = items();
    const at = all.indexOf(document.activeElement);
    const move = { ArrowDown: 1, ArrowUp: -1 }[event.key];
    if (move) {
      all[(at + move + all.length) % all.length].focus();
    } else if (event.key === 'Home' || event.key === 'End') {
      all[event.key === 'Home' ? 0 : all.length - 1].focus();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      close(true);
    } else if (event.key.length === 1 && !event.ctrlKey && !event.metaKey) {
      const item = all.find((i) => i.dataset.key === event.key.toLowerCase());
      if (item) item.click();
    } else {
      return;
    }
    event.preventDefault();
  });

  document.addEventListener('pointerdown', (event) => {
    if (!menu.hidden && !menu.contains(event.target) && event.target !== button &&
        !button.contains(event.target)) close(false);
  });

  document.addEventListener('keydown', (event) => {
    if (windrake.boxes.isOpen()) return;
    if ((event.key === 'F10' && event.shiftKey) || event.key === 'ContextMenu') {
      event.preventDefault();
      open();
    }
  });
  byId('Form1').addEventListener('contextmenu', (event) => {
    if (event.target.closest('input, select, .menu')) return;
    event.preventDefault();
    open();
  });

  windrake.windowMenu = { insert, close };
})();
