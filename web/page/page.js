// The browser front end of the window: builds nothing of the behaviour, only
// carries out what the module asks (captions, rows, boxes, the window menu)
// and passes each user action to the module's handler. Every text the user
// reads comes from the module; this file holds none of them, no number rule
// and no stored default.
'use strict';

(() => {
  const byId = (id) => document.getElementById(id);

  const edits = new Map([['edKapacitet', byId('edKapacitet')], ['edDiameter', byId('edDiameter')]]);
  // Every caption as the module last gave it, also of controls that the page
  // has none of (btnClose: a browser closes its tabs itself) or draws anew
  // (the chart's axes).
  const captions = new Map();
  const language = byId('cbLanguage');
  const menuButton = byId('windowMenuButton');
  const menu = byId('windowMenu');

  let module = null;
  // What page.build gave: the controls' numbers and the default button.
  let form = null;

  // One event handler of the module; the module reports its own errors.
  function handle(name, ...args) {
    if (module) module[`_${name}`](...args);
  }

  // The user's event of a control, by the control's name.
  function controlEvent(name) {
    if (form) handle('windrake_control_event', form.controls.indexOf(name));
  }

  // ---- Captions with an access key ("&C" underlines C and makes Alt+C
  // reach the control; "&&" is a plain "&").

  function parseCaption(text) {
    const parts = [];
    let key = '';
    let plain = '';
    for (let i = 0; i < text.length; i++) {
      const c = text[i];
      if (c === '&' && i + 1 < text.length) {
        i++;
        if (text[i] === '&') {
          plain += '&';
        } else if (!key) {
          key = text[i];
          if (plain) parts.push(plain);
          parts.push({ key });
          plain = '';
        } else {
          plain += text[i];
        }
      } else {
        plain += c;
      }
    }
    if (plain) parts.push(plain);
    return { parts, key };
  }

  function showCaption(element, text) {
    const { parts, key } = parseCaption(text);
    element.replaceChildren(...parts.map((part) => {
      if (typeof part === 'string') return document.createTextNode(part);
      const u = document.createElement('u');
      u.textContent = part.key;
      return u;
    }));
    const target = element.htmlFor ? byId(element.htmlFor) : element;
    if (key) target.accessKey = key.toLowerCase();
    else target.removeAttribute('accesskey');
  }

  // ---- The list boxes

  class ListBox {
    constructor(element, onSelect) {
      this.element = element;
      this.onSelect = onSelect;
      this.selected = -1;
      element.addEventListener('click', (event) => {
        const row = event.target.closest('[role="option"]');
        if (row && row.parentElement === element) this.select(this.rows().indexOf(row), true, true);
      });
      element.addEventListener('keydown', (event) => this.key(event));
    }

    rows() {
      return Array.from(this.element.children);
    }

    clear() {
      this.element.replaceChildren();
      this.selected = -1;
      this.element.removeAttribute('aria-activedescendant');
      this.changed();
    }

    // Whoever draws the list again (the chart) hears of it once per task.
    changed() {
      if (!this.onChange || this.changePending) return;
      this.changePending = true;
      queueMicrotask(() => {
        this.changePending = false;
        this.onChange();
      });
    }

    add(text) {
      const row = document.createElement('div');
      row.setAttribute('role', 'option');
      row.setAttribute('aria-selected', 'false');
      row.id = `${this.element.id}-${this.element.children.length}`;
      row.textContent = text;
      this.element.append(row);
      this.changed();
    }

    // A click on a row raises the event even on the row already selected; a
    // key raises it only when the selection moves.
    select(index, byUser, always) {
      const rows = this.rows();
      if (index < 0 || index >= rows.length) return;
      const moved = index !== this.selected;
      if (this.selected >= 0 && rows[this.selected]) {
        rows[this.selected].setAttribute('aria-selected', 'false');
        rows[this.selected].classList.remove('active');
      }
      this.selected = index;
      rows[index].setAttribute('aria-selected', 'true');
      rows[index].classList.add('active');
      this.element.setAttribute('aria-activedescendant', rows[index].id);
      rows[index].scrollIntoView({ block: 'nearest' });
      this.changed();
      if (byUser && (moved || always)) this.onSelect();
    }

    pageRows() {
      const first = this.element.firstElementChild;
      if (!first) return 1;
      return Math.max(1, Math.floor(this.element.clientHeight / first.offsetHeight) - 1);
    }

    key(event) {
      const count = this.element.children.length;
      if (count === 0 || event.altKey || event.ctrlKey || event.metaKey) return;
      const at = this.selected;
      const to = {
        ArrowDown: at < 0 ? 0 : at + 1,
        ArrowUp: at < 0 ? 0 : at - 1,
        PageDown: at < 0 ? 0 : at + this.pageRows(),
        PageUp: at < 0 ? 0 : at - this.pageRows(),
        Home: 0,
        End: count - 1,
      }[event.key];
      if (to === undefined) return;
      event.preventDefault();
      this.select(Math.min(count - 1, Math.max(0, to)), true, false);
    }
  }

  const lists = {
    lbMain: new ListBox(byId('lbMain'), () => controlEvent('lbMain')),
    lbDetail: new ListBox(byId('lbDetail'), () => controlEvent('lbDetail')),
  };

  // ---- The chart: the main table's rows as points, capacity over
  // diameter, the selected row marked. The rows are the module's own texts
  // ("label\tcapacity"); the chart only places them, and writes on its axes
  // no number the table does not show. With no rows it is hidden.

  const chartPanel = byId('chartPanel');
  const chart = byId('chart');
  const svgNs = 'http://www.w3.org/2000/svg';
  const chartBox = { width: 320, height: 200, left: 44, right: 8, top: 8, bottom: 36 };

  function svg(name, attributes, text) {
    const element = document.createElementNS(svgNs, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    if (text !== undefined) element.textContent = text;
    return element;
  }

  function drawChart() {
    const list = lists.lbMain;
    const points = list.rows().map((row) => {
      const [label, capacity] = row.textContent.split('\t');
      return { label, capacity, x: Number(label), y: Number(capacity) };
    });
    chartPanel.hidden = points.length === 0;
    if (points.length === 0) {
      chart.replaceChildren();
      return;
    }
    const { width, height, left, right, top, bottom } = chartBox;
    const xs = points.map((p) => p.x);
    const xMin = Math.min(...xs);
    const xSpan = Math.max(...xs) - xMin || 1;
    const highest = points.reduce((a, b) => (b.y > a.y ? b : a));
    const ySpan = highest.y > 0 ? highest.y : 1;
    const px = (x) => left + ((x - xMin) / xSpan) * (width - left - right);
    const py = (y) => height - bottom - (Math.max(0, y) / ySpan) * (height - top - bottom);
    const first = points[0];
    const last = points[points.length - 1];
    const parts = [
      svg('path', { class: 'axis', d: `M${left} ${top}V${height - bottom}H${width - right}` }),
      svg('polyline', { class: 'curve', points: points.map((p) => `${px(p.x)},${py(p.y)}`).join(' ') }),
      svg('text', { class: 'tick', x: px(first.x), y: height - bottom + 12, 'text-anchor': 'middle' }, first.label),
      svg('text', { class: 'tick', x: px(last.x), y: height - bottom + 12, 'text-anchor': 'end' }, last.label),
      svg('text', { class: 'tick', x: left - 4, y: top + 8, 'text-anchor': 'end' }, highest.capacity),
      svg('text', { id: 'chartDiameterAxis', class: 'axis-caption', x: (left + width - right) / 2,
        y: height - 4, 'text-anchor': 'middle' }, captions.get('chartDiameterAxis') ?? ''),
      svg('text', { id: 'chartCapacityAxis', class: 'axis-caption', x: 0, y: 0, 'text-anchor': 'middle',
        transform: `translate(12 ${(top + height - bottom) / 2}) rotate(-90)` }, captions.get('chartCapacityAxis') ?? ''),
    ];
    if (list.selected >= 0) {
      const p = points[list.selected];
      parts.push(svg('circle', { class: 'selected', cx: px(p.x), cy: py(p.y), r: 4, 'data-row': list.selected }));
    }
    chart.replaceChildren(...parts);
  }

  lists.lbMain.onChange = drawChart;

  // ---- The layers already on the spool: a row of two edits a layer, arbor
  // first. The module reads them at each Calculate and selection, as it
  // reads the window's own edits.

  const layerRows = byId('layerRows');
  let layerSerial = 0;

  function layersChanged() {
    Array.from(layerRows.children).forEach((row, i) => {
      row.querySelector('.layer-number').textContent = `${i + 1}`;
    });
  }

  // Each row's edits and button are named by the captions and its number.
  function addLayer(length, diameter) {
    const id = `layer${++layerSerial}`;
    const row = byId('layerRow').content.firstElementChild.cloneNode(true);
    const [number, lengthEdit, diameterEdit, remove] = row.children;
    number.id = id;
    lengthEdit.value = length;
    lengthEdit.setAttribute('aria-labelledby', `layerLengthCaption ${id}`);
    diameterEdit.value = diameter;
    diameterEdit.setAttribute('aria-labelledby', `layerDiameterCaption ${id}`);
    remove.id = `${id}Remove`;
    remove.textContent = captions.get('btnRemoveLayer') ?? '';
    remove.setAttribute('aria-labelledby', `${remove.id} ${id}`);
    remove.addEventListener('click', () => {
      const next = row.nextElementSibling ?? row.previousElementSibling;
      row.remove();
      layersChanged();
      (next ? next.querySelector('.remove-layer') : byId('btnAddLayer')).focus();
    });
    layerRows.append(row);
    layersChanged();
    return row;
  }

  byId('btnAddLayer').addEventListener('click', () => addLayer('', '').querySelector('input').focus());

  // Enter in a layer's edit presses Calculate, as in the window's edits.
  layerRows.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.altKey || event.ctrlKey || event.metaKey) return;
    if (!event.target.closest('input')) return;
    event.preventDefault();
    if (event.repeat) return;
    markInput(event);
    pressDefaultButton();
  });

  // ---- The boxes: one shown at a time, each modal; the focus goes back
  // where it was when the box closes.

  const boxes = [];
  let openBox = null;

  function showBox(dialog, fill, first) {
    boxes.push({ dialog, fill, first });
    if (!openBox) showNextBox();
  }

  function showNextBox() {
    const next = boxes.shift();
    if (!next) return;
    closeMenu(false);
    openBox = { dialog: next.dialog, focus: document.activeElement };
    next.fill();
    next.dialog.showModal();
    next.first.focus();
  }

  function boxClosed() {
    const { focus } = openBox;
    openBox = null;
    if (focus && focus !== document.body && focus.isConnected) focus.focus();
    showNextBox();
  }

  const messageBox = byId('messageBox');
  messageBox.addEventListener('close', boxClosed);
  byId('messageOk').addEventListener('click', () => messageBox.close());

  function showMessage(text, caption, isError) {
    showBox(messageBox, () => {
      messageBox.classList.toggle('error', isError);
      messageBox.setAttribute('role', isError ? 'alertdialog' : 'dialog');
      byId('messageCaption').textContent = caption;
      byId('messageText').textContent = text;
    }, byId('messageOk'));
  }

  const aboutBox = byId('AboutBox');
  aboutBox.addEventListener('close', boxClosed);
  byId('OKButton').addEventListener('click', () => aboutBox.close());

  function showAboutBox(about) {
    showBox(aboutBox, () => {
      byId('aboutCaption').textContent = about.caption;
      byId('ProductName').textContent = about.productName;
      byId('Version').textContent = about.version;
      byId('Copyright').textContent = about.copyright;
      byId('Label1').textContent = about.authorCredit;
      byId('Comments').textContent = about.comments;
      showCaption(byId('OKButton'), about.okCaption);
    }, byId('OKButton'));
  }

  // ---- The window menu: what the behaviour inserts, by position, opened
  // from the icon at the top-left, with Shift+F10 or the context menu key.

  const menuEntries = [];

  function insertMenuEntry(position, entry) {
    if (position < 0) return;
    menuEntries.splice(Math.min(position, menuEntries.length), 0, entry);
    buildMenu();
  }

  function buildMenu() {
    // A separator only between entries: the browser offers none of the
    // desktop's standard entries above the program's own.
    const shown = menuEntries.filter((entry, i) =>
      !entry.separator ||
      (menuEntries.slice(0, i).some((e) => !e.separator) &&
       menuEntries.slice(i + 1).some((e) => !e.separator) &&
       !menuEntries[i - 1].separator));
    menu.replaceChildren(...shown.map((entry) => {
      if (entry.separator) {
        const line = document.createElement('div');
        line.setAttribute('role', 'separator');
        return line;
      }
      const item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', 'menuitem');
      item.tabIndex = -1;
      const { key } = parseCaption(entry.text);
      showCaption(item, entry.text);
      item.removeAttribute('accesskey');
      item.dataset.key = key.toLowerCase();
      item.addEventListener('click', () => choose(entry.command));
      return item;
    }));
  }

  let focusBeforeMenu = null;

  function menuItems() {
    return Array.from(menu.querySelectorAll('[role="menuitem"]'));
  }

  function openMenu() {
    const items = menuItems();
    if (items.length === 0 || !menu.hidden || openBox) return;
    focusBeforeMenu = document.activeElement;
    menu.hidden = false;
    menuButton.setAttribute('aria-expanded', 'true');
    items[0].focus();
  }

  function closeMenu(restoreFocus) {
    if (menu.hidden) return;
    menu.hidden = true;
    menuButton.setAttribute('aria-expanded', 'false');
    if (restoreFocus && focusBeforeMenu && focusBeforeMenu !== document.body) focusBeforeMenu.focus();
    else if (restoreFocus) byId('edKapacitet').focus();
  }

  function choose(command) {
    closeMenu(true);
    handle('windrake_system_command', command);
  }

  menuButton.addEventListener('click', () => (menu.hidden ? openMenu() : closeMenu(true)));
  menuButton.addEventListener('mousedown', (event) => event.preventDefault());

  menu.addEventListener('keydown', (event) => {
    const items = menuItems();
    const at = items.indexOf(document.activeElement);
    const move = { ArrowDown: 1, ArrowUp: -1 }[event.key];
    if (move) {
      items[(at + move + items.length) % items.length].focus();
    } else if (event.key === 'Home' || event.key === 'End') {
      items[event.key === 'Home' ? 0 : items.length - 1].focus();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      closeMenu(true);
    } else if (event.key.length === 1 && !event.ctrlKey && !event.metaKey) {
      const item = items.find((i) => i.dataset.key === event.key.toLowerCase());
      if (item) item.click();
    } else {
      return;
    }
    event.preventDefault();
  });

  document.addEventListener('pointerdown', (event) => {
    if (!menu.hidden && !menu.contains(event.target) && event.target !== menuButton &&
        !menuButton.contains(event.target)) closeMenu(false);
  });

  // Shift+F10 and the context menu key open the window menu from anywhere
  // in the window; a right-click does on the window's background, while an
  // edit keeps the browser's own menu for copy and paste.
  document.addEventListener('keydown', (event) => {
    if (openBox) return;
    if ((event.key === 'F10' && event.shiftKey) || event.key === 'ContextMenu') {
      event.preventDefault();
      openMenu();
    }
  });
  byId('Form1').addEventListener('contextmenu', (event) => {
    if (event.target.closest('input, select, .menu')) return;
    event.preventDefault();
    openMenu();
  });

  // ---- The window's keys and events

  // Enter in an edit, a list or the drop-down presses Calculate, the
  // window's default button; on a button it presses that button.
  byId('Form1').addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.altKey || event.ctrlKey || event.metaKey) return;
    if (event.target.closest('button, .menu')) return;
    event.preventDefault();
    if (event.repeat) return;
    markInput(event);
    pressDefaultButton();
  });

  function pressDefaultButton() {
    if (form) byId(form.defaultButton)?.click();
  }

  for (const button of document.querySelectorAll('#Form1 .client button[id]')) {
    button.addEventListener('click', () => {
      controlEvent(button.id);
      if (form && button.id === form.defaultButton) markTablePainted();
    });
  }

  language.addEventListener('change', () => {
    showLanguage();
    controlEvent('cbLanguage');
  });

  // The page's texts are in the language the drop-down shows.
  function showLanguage() {
    const chosen = form?.languages[language.selectedIndex] ?? form?.languages[0];
    if (chosen) document.documentElement.lang = chosen.lang;
  }

  // A page is closed (or thrown away while hidden, on a phone) without
  // asking; both routes save the values, and a page shown again goes on.
  window.addEventListener('pagehide', () => handle('windrake_close'));
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') handle('windrake_close');
  });

  // ---- Measurement: from the Enter key to the table in the page
  // ("enter-to-table-filled") and to the frame that shows it
  // ("enter-to-table"), as performance measures anyone can read.

  let inputTime = null;

  function markInput(event) {
    inputTime = event.timeStamp;
  }

  function markTablePainted() {
    if (inputTime === null) return;
    const start = inputTime;
    inputTime = null;
    performance.measure('enter-to-table-filled', { start, end: performance.now() });
    // The frame's callbacks run before it is painted; a message posted from
    // there arrives once the frame is out.
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        performance.measure('enter-to-table', { start, end: performance.now() });
      };
      channel.port2.postMessage(null);
    });
  }

  // ---- What the module calls

  const page = {
    build(made) {
      form = made;
      byId('caption').textContent = form.caption;
      byId('messageOk').textContent = form.okCaption;
      language.replaceChildren(...form.languages.map(({ item, lang }) => {
        const option = document.createElement('option');
        option.textContent = item;
        option.lang = lang;
        return option;
      }));
      language.selectedIndex = -1;
    },
    text(name) {
      const edit = edits.get(name);
      return edit ? edit.value : (captions.get(name) ?? '');
    },
    setText(name, text) {
      const edit = edits.get(name);
      if (edit) {
        edit.value = text;
        return;
      }
      captions.set(name, text);
      const element = byId(name);
      if (name.startsWith('chart')) {
        drawChart();
      } else if (element) {
        showCaption(element, text);
        if (element.classList.contains('layers-note')) element.hidden = !text;
      } else if (name === 'btnRemoveLayer') {
        for (const button of layerRows.querySelectorAll('.remove-layer')) button.textContent = text;
      }
    },
    setDescription(name, text) { byId(name).setAttribute('aria-description', text); },
    clearItems(list) { lists[list].clear(); },
    addItem(list, row) { lists[list].add(row.text); },
    selectedIndex(list) { return lists[list].selected; },
    languageIndex() { return language.selectedIndex; },
    setLanguageIndex(index) {
      language.selectedIndex = index >= 0 && index < language.options.length ? index : -1;
      showLanguage();
    },
    showMessage(text, caption) { showMessage(text, caption, false); },
    showErrorReport(text, caption) { showMessage(text, caption, true); },
    showAboutBox(about) { showAboutBox(about); },
    // A browser closes its tabs itself; a page cannot end its window.
    close() {},
    insertWindowMenuSeparator(position) { insertMenuEntry(position, { separator: true }); },
    insertWindowMenuItem(position, command, text) { insertMenuEntry(position, { command, text }); },
    layerCount() { return layerRows.children.length; },
    layerText(index, field) {
      const edit = layerRows.children[index]?.querySelectorAll('input')[field];
      return edit ? edit.value : '';
    },
    clearLayers() {
      layerRows.replaceChildren();
      layersChanged();
    },
    addLayer(length, diameter) { addLayer(length, diameter); },
  };

  globalThis.windrakePage = page;

  // The module's WebAssembly comes as a string of one character a byte
  // (windrake-wasm.js), which a page opened from the disk can load too.
  const wasmBinary = Uint8Array.from(globalThis.windrakeWasm, (c) => c.charCodeAt(0));
  delete globalThis.windrakeWasm;

  createWindrake({ page, wasmBinary }).then((instance) => {
    module = instance;
    handle('windrake_form_create');
    document.body.classList.add('ready');
    // The first control in tab order has the focus when the window opens.
    byId('edKapacitet').focus();
  });

  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker.register('sw.js');
  }
})();
