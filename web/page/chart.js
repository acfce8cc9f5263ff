// The chart below the window: the main table's rows as points, capacity over
// diameter, the selected row marked; hidden while the table is empty. It
// draws the rows' data as the module gives it (windrake.lists.lbMain.items):
// the main rows stand equally far apart in diameter, so a row's place
// across is its index; its height is its capacity. The axes carry no number
// the table does not show: the first and last labels and the largest
// capacity, as the rows write them.
//
//   windrake.chart.draw()   again, e.g. for new axis captions
//                           (windrake.captions "chartDiameterAxis",
//                           "chartCapacityAxis"); rows and selection redraw
//                           it themselves
'use strict';

(() => {
  const { byId, captions } = windrake;
  const list = windrake.lists.lbMain;
  const panel = byId('chartPanel');
  const chart = byId('chart');
  const svgNs = 'http://www.w3.org/2000/svg';
  const box = { width: 320, height: 200, left: 44, right: 8, top: 8, bottom: 36 };

  function svg(name, attributes, text) {
    const element = document.createElementNS(svgNs, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    if (text !== undefined) element.textContent = text;
    return element;
  }

  function draw() {
    const rows = list.items;
    panel.hidden = rows.length === 0;
    if (rows.length === 0) {
      chart.replaceChildren();
      return;
    }
    const { width, height, left, right, top, bottom } = box;
    const highest = rows.reduce((a, b) => (b.value > a.value ? b : a));
    const ySpan = highest.value > 0 ? highest.value : 1;
    const px = (i) => left + (rows.length > 1 ? i / (rows.length - 1) : 0) * (width - left - right);
    const py = (row) => height - bottom - (Math.max(0, row.value) / ySpan) * (height - top - bottom);
    const last = rows.length - 1;
    const parts = [
      svg('path', { class: 'axis', d: `M${left} ${top}V${height - bottom}H${width - right}` }),
      svg('polyline', { class: 'curve', points: rows.map((row, i) => `${px(i)},${py(row)}`).join(' ') }),
      svg('text', { class: 'tick', x: px(0), y: height - bottom + 12, 'text-anchor': 'middle' }, rows[0].label),
      svg('text', { class: 'tick', x: px(last), y: height - bottom + 12, 'text-anchor': 'end' }, rows[last].label),
      svg('text', { class: 'tick', x: left - 4, y: top + 8, 'text-anchor': 'end' }, highest.capacity),
      svg('text', { id: 'chartDiameterAxis', class: 'axis-caption', x: (left + width - right) / 2,
        y: height - 4, 'text-anchor': 'middle' }, captions.get('chartDiameterAxis') ?? ''),
      svg('text', { id: 'chartCapacityAxis', class: 'axis-caption', x: 0, y: 0, 'text-anchor': 'middle',
        transform: `translate(12 ${(top + height - bottom) / 2}) rotate(-90)` }, captions.get('chartCapacityAxis') ?? ''),
    ];
    if (list.selected >= 0) {
      const at = list.selected;
      parts.push(svg('circle', { class: 'selected', cx: px(at), cy: py(rows[at]), r: 4, 'data-row': at }));
    }
    chart.replaceChildren(...parts);
  }

  list.onChange = draw;
  windrake.chart = { draw };
})();
