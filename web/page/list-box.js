// The window's two list boxes, lbMain and lbDetail, as ARIA list boxes: rows
// selected by a click or by the arrow, Page, Home and End keys. A selection
// by the user in lbMain is the module's main-list click. Once per task after
// its rows or selection changed, each list gives the style sheet its number
// of rows and its selection as custom properties of the root (--lbMain-rows,
// --lbMain-selected, …), by which a phone sets the detail rows in below the
// selected main row; filled detail rows are then brought into view.
//
//   windrake.lists.lbMain, windrake.lists.lbDetail, each:
//     clear(), add(row)     row as the module gives it: { text, label,
//                           capacity, value }; the list shows its text
//     items                 the rows' data, in order
//     selected              the selected row's index, -1 for none
//     onChange              set by whoever draws the rows otherwise; called
//                           after the custom properties are set
//     closesOnTap           a second tap on the selected row unselects it
//                           in a touch layout (lbMain: its details close)
'use strict';

(() => {
  class ListBox {
    constructor(element, onSelect) {
      this.element = element;
      this.onSelect = onSelect;
      this.items = [];
      this.selected = -1;
      this.onChange = null;
      this.closesOnTap = false;
      this.changePending = false;
      element.addEventListener('click', (event) => {
        const row = event.target.closest('[role="option"]');
        if (!row || row.parentElement !== element) return;
        const index = this.rows().indexOf(row);
        if (index === this.selected && this.closesOnTap && windrake.layout()) {
          this.unselect();
        } else {
          this.select(index, true);
        }
      });
      element.addEventListener('keydown', (event) => this.key(event));
    }

    rows() {
      return Array.from(this.element.children);
    }

    clear() {
      this.element.replaceChildren();
      this.items = [];
      this.selected = -1;
      this.element.removeAttribute('aria-activedescendant');
      this.changed();
    }

    changed() {
      if (this.changePending) return;
      this.changePending = true;
      queueMicrotask(() => {
        this.changePending = false;
        const { style } = document.documentElement;
        style.setProperty(`--${this.element.id}-rows`, this.items.length);
        style.setProperty(`--${this.element.id}-selected`, this.selected);
        this.onChange?.();
      });
    }

    add(item) {
      const row = document.createElement('div');
      row.setAttribute('role', 'option');
      row.setAttribute('aria-selected', 'false');
      row.id = `${this.element.id}-${this.items.length}`;
      row.textContent = item.text;
      this.element.append(row);
      this.items.push(item);
      this.changed();
    }

    // A second tap on the selected row of a list whose selection opens
    // details (closesOnTap) in a touch layout: no row selected, and the
    // module, told so, empties the details.
    unselect() {
      const row = this.rows()[this.selected];
      row?.setAttribute('aria-selected', 'false');
      row?.classList.remove('active');
      this.selected = -1;
      this.element.removeAttribute('aria-activedescendant');
      this.changed();
      this.onSelect();
    }

    // A click on a row raises the event even on the row already selected; a
    // key raises it only when the selection moves.
    select(index, always) {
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
      if (moved || always) this.onSelect();
    }

    // The rows a page of the list shows: the list's own box, or the screen
    // where the list stands in the page (a phone).
    pageRows() {
      const first = this.element.firstElementChild;
      if (!first) return 1;
      const shown = Math.min(this.element.clientHeight, innerHeight);
      return Math.max(1, Math.floor(shown / first.offsetHeight) - 1);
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
      this.select(Math.min(count - 1, Math.max(0, to)), false);
    }
  }

  const { byId } = windrake;
  const lists = {
    lbMain: new ListBox(byId('lbMain'), () => windrake.controlEvent('lbMain')),
    lbDetail: new ListBox(byId('lbDetail'), () => windrake.controlEvent('lbDetail')),
  };
  lists.lbMain.closesOnTap = true;
  // The detail rows where the eye is. Set in below the row just tapped
  // (which may stand low on the screen) or beside it (a tablet, where they
  // follow the page's scroll only down to the main table's end), they
  // scroll into view as far as they can without the row itself leaving the
  // screen or going under the bar that stays at the top (the page's scroll
  // padding); on a small phone they may then go on below the screen.
  lists.lbDetail.onChange = () => {
    const details = lists.lbDetail.element;
    if (!lists.lbDetail.items.length) return;
    const row = lists.lbMain.rows()[lists.lbMain.selected];
    if (!windrake.layout() || !row) {
      details.scrollIntoView({ block: 'nearest' });
      return;
    }
    const clear = parseFloat(getComputedStyle(document.documentElement).scrollPaddingTop) || 0;
    const shown = details.getBoundingClientRect();
    const tapped = row.getBoundingClientRect();
    let by = Math.max(shown.bottom - innerHeight, 0);
    if (shown.top - by < clear) by = shown.top - clear;
    by = Math.max(Math.min(by, tapped.top - clear), tapped.bottom - innerHeight);
    if (by) scrollBy(0, by);
  };
  windrake.lists = lists;
})();
