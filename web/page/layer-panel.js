// The "Spool already holds" panel: the layers already on the spool, a row
// of two edits a layer (length, diameter), arbor first. The page only holds
// the rows; the module reads their texts at each Calculate and selection, as
// it reads the window's own edits, and hears of every change: "Add layer"
// asks it for a row (it may refuse one), a row removed and a layer's text
// changed are the events of btnRemoveLayer and edLayer. Enter in a layer's
// edit presses Calculate. Each row's edits and remove button are named by
// the captions and the row's number. The note above the lists shows while
// the module gives it a text.
//
//   windrake.layers.count(), .text(index, field)   field 0 length, 1 diameter
//   windrake.layers.clear(), .add(length, diameter)
//   windrake.layers.showCaption(name, text) -> boolean
//       the panel's own captions (layersCaption, layerLengthCaption,
//       layerDiameterCaption, btnAddLayer, layersNote, btnRemoveLayer):
//       false for any other name, which is not the panel's
'use strict';

(() => {
  const { byId, captions } = windrake;
  const rows = byId('layerRows');
  const note = byId('layersNote');
  const addButton = byId('btnAddLayer');
  const ownCaptions = new Set(['layersCaption', 'layerLengthCaption', 'layerDiameterCaption', 'btnAddLayer',
    'layersNote']);
  let serial = 0;

  // The rows from `from` on, after a row before them went.
  function renumber(from) {
    for (let i = from; i < rows.children.length; i++) {
      rows.children[i].querySelector('.layer-number').textContent = `${i + 1}`;
    }
  }

  function add(length, diameter) {
    const id = `layer${++serial}`;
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
    remove.addEventListener('click', () => holdPlace(() => {
      const next = row.nextElementSibling ?? row.previousElementSibling;
      const at = Array.prototype.indexOf.call(rows.children, row);
      row.remove();
      renumber(at);
      (next ? next.querySelector('.remove-layer') : addButton).focus({ preventScroll: true });
      windrake.controlEvent('btnRemoveLayer');
    }));
    rows.append(row);
    number.textContent = `${rows.children.length}`;
  }

  function clear() {
    rows.replaceChildren();
  }

  function text(index, field) {
    const edit = rows.children[index]?.querySelectorAll('input')[field];
    return edit ? edit.value : '';
  }

  function showCaption(name, caption) {
    if (ownCaptions.has(name)) {
      byId(name).textContent = caption;
      note.hidden = !note.textContent;
    } else if (name === 'btnRemoveLayer') {
      for (const button of rows.querySelectorAll('.remove-layer')) button.textContent = caption;
    } else {
      return false;
    }
    return true;
  }

  // A layer added or removed empties the tables above the panel (their
  // layers changed): the page keeps its height and scroll position until
  // the tables are filled again, so that the panel stays under the thumb.
  const page = document.body;
  function holdPlace(change) {
    const { scrollY } = window;
    const height = document.documentElement.scrollHeight;
    change();
    if (document.documentElement.scrollHeight < height) page.style.minHeight = `${height}px`;
    scrollTo(window.scrollX, scrollY);
  }
  new MutationObserver(() => {
    if (windrake.lists.lbMain.items.length) page.style.minHeight = '';
  }).observe(byId('lbMain'), { childList: true });

  addButton.addEventListener('click', () => holdPlace(() => {
    const count = rows.children.length;
    windrake.controlEvent('btnAddLayer');
    if (rows.children.length > count) rows.lastElementChild.querySelector('input').focus({ preventScroll: true });
  }));
  rows.addEventListener('input', () => windrake.controlEvent('edLayer'));
  windrake.enterPressesDefault(rows, (target) => target.closest('input'));

  windrake.layers = { count: () => rows.children.length, text, clear, add, showCaption };
})();
