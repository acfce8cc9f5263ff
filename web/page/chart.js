// The chart below the window: the main table's rows as points, capacity over
// diameter, the selected row marked; hidden while the table is empty. It
// draws the rows' data as the module gives it (windrake.lists.lbMain.items):
// the main rows stand equally far apart in diameter, so a row's place
// across is its index; its height is its capacity. The axes carry no number
// the table does not show: the first and last labels and the largest
// capacity, as the rows write them. The drawing's size and the plot's place
// in it are the design table's (the form Chart, as custom properties of the
// page's root); the ticks and captions stand in the margins around the plot.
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
  const design = getComputedStyle(document.documentElement);
  const figure = (name) => Number(design.getPropertyValue(`--${name}`));
  const width = figure('Chart-width');
  const height = figure('Chart-height');
  const left = figure('ChartPlot-left');
  const top = figure('ChartPlot-top');
  const right = left + figure('ChartPlot-width');
  const bottom = top + figure('ChartPlot-height');

  function svg(name, attributes, text) {
    const element = document.createElementNS(svgNs, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    if (text !== undefined) element.textContent = text;
    return element;
  }

  chart.setAttribute('viewBox', `0 0 ${width} ${height}`);
  chart.setAttribute('width', width);
  chart.setAttribute('height', height);

  function draw() {
    const rows = list.items;
    panel.hidden = rows.length === 0;
    if (rows.length === 0) {
      chart.replaceChildren();
      return;
    }
    const highest = rows.reduce((a, b) => (b.value > a.value ? b : a));
    const ySpan = highest.value > 0 ? highest.value : 1;
    const px = (i) => left + (rows.length > 1 ? i / (rows.length - 1) : 0) * (right - left);
    const py = (row) => bottom - (Math.max(0, row.value) / ySpan) * (bottom - top);
    const last = rows.length - 1;
    const parts = [
      svg('path', { class: 'axis', d: `M${left} ${top}V${bottom}H${right}` }),
      svg('polyline', { class: 'curve', points: rows.map((row, i) => `${px(i)},${py(row)}`).join(' ') }),
      svg('text', { class: 'tick', x: px(0), y: bottom + 12, 'text-anchor': 'middle' }, rows[0].label),
      svg('text', { class: 'tick', x: px(last), y: bottom + 12, 'text-anchor': 'end' }, rows[last].label),
      svg('text', { class: 'tick', x: left - 4, y: top + 8, 'text-anchor': 'end' }, highest.capacity),
      svg('text', { id: 'chartDiameterAxis', class: 'axis-caption', x: (left + right) / 2,
        y: height - 4, 'text-anchor': 'middle' }, captions.get('chartDiameterAxis') ?? ''),
      svg('text', { id: 'chartCapacityAxis', class: 'axis-caption', x: 0, y: 0, 'text-anchor': 'middle',
        transform: `translate(12 ${(top + bottom) / 2}) rotate(-90)` }, captions.get('chartCapacityAxis') ?? ''),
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
