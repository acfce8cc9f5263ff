// The chart of the main table below the window: hidden with no rows, then
// one point a row, the selected row marked, the axes in the chosen language,
// and the table itself as its text alternative.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { rows, typeInto, withSite } from './harness.mjs';

const { freshPage } = withSite();

// What the chart shows: each point of the curve, the marked point, and the
// texts on its axes.
const chartShown = (tab) => tab.evaluate(() => {
  const panel = document.getElementById('chartPanel');
  const chart = document.getElementById('chart');
  const curve = chart.querySelector('.curve');
  const mark = chart.querySelector('.selected');
  return {
    visible: !panel.hidden && panel.getBoundingClientRect().height > 0,
    points: curve ? curve.getAttribute('points').split(' ').map((p) => p.split(',').map(Number)) : [],
    mark: mark ? { row: Number(mark.dataset.row), at: [Number(mark.getAttribute('cx')), Number(mark.getAttribute('cy'))] }
      : null,
    ticks: Array.from(chart.querySelectorAll('.tick'), (t) => t.textContent),
    axes: [chart.querySelector('#chartDiameterAxis')?.textContent, chart.querySelector('#chartCapacityAxis')?.textContent],
  };
});

test('the chart follows every Calculate, selection and language, with the table as its text', async () => {
  const { tab, context } = await freshPage();
  assert.equal((await chartShown(tab)).visible, false);

  await typeInto(tab, 'edKapacitet', '100');
  await typeInto(tab, 'edDiameter', '0.40');
  await tab.keyboard.press('Enter');
  let shown = await chartShown(tab);
  assert.equal(shown.visible, true);
  assert.equal(shown.points.length, 30);
  assert.equal(shown.mark, null);
  assert.deepEqual(shown.ticks, ['0.05', '1.50', '6400']);
  assert.deepEqual(shown.axes, ['Diameter (mm)', 'Capacity (m)']);
  // The drawing is the design table's Chart, and the curve spans the plot
  // it places there: the first row, the largest, at the plot's top left,
  // the last at its right edge.
  const design = await tab.evaluate(() => {
    const root = getComputedStyle(document.documentElement);
    const figure = (name) => Number(root.getPropertyValue(`--${name}`));
    const drawing = document.getElementById('chart').viewBox.baseVal;
    return {
      drawing: [drawing.width, drawing.height],
      chart: [figure('Chart-width'), figure('Chart-height')],
      plot: { left: figure('ChartPlot-left'), top: figure('ChartPlot-top'), width: figure('ChartPlot-width') },
    };
  });
  assert.ok(design.chart.every((figure) => figure > 0) && design.plot.width > 0, JSON.stringify(design));
  assert.deepEqual(design.drawing, design.chart);
  assert.deepEqual(shown.points[0], [design.plot.left, design.plot.top]);
  assert.equal(shown.points[29][0], design.plot.left + design.plot.width);
  // Capacity falls as the diameter grows: x rises and the curve goes down
  // the picture (SVG's y grows downwards) row by row, never up.
  for (let i = 1; i < 30; i++) {
    assert.ok(shown.points[i][0] > shown.points[i - 1][0], `x of row ${i}`);
    assert.ok(shown.points[i][1] >= shown.points[i - 1][1], `y of row ${i}`);
  }

  const marks = [
    { how: 'a click', act: () => tab.click('#lbMain-7'), row: 7 },
    { how: 'the down arrow', act: () => tab.keyboard.press('ArrowDown'), row: 8 },
    { how: 'End', act: () => tab.keyboard.press('End'), row: 29 },
    { how: 'Home', act: () => tab.keyboard.press('Home'), row: 0 },
  ];
  for (const { how, act, row } of marks) {
    await act();
    shown = await chartShown(tab);
    assert.equal(shown.mark?.row, row, how);
    assert.deepEqual(shown.mark.at, shown.points[row], how);
  }

  // A new Calculate draws the new table afresh, with nothing marked.
  await typeInto(tab, 'edKapacitet', '200');
  await tab.keyboard.press('Enter');
  shown = await chartShown(tab);
  assert.equal(shown.mark, null);
  assert.deepEqual(shown.ticks, ['0.05', '1.50', '12800']);

  // An input that does not parse empties the table, and the chart goes
  // with it: no stale curve beside an empty list.
  await typeInto(tab, 'edDiameter', 'x');
  await tab.keyboard.press('Enter');
  await tab.keyboard.press('Enter');
  shown = await chartShown(tab);
  assert.deepEqual([shown.visible, shown.points, shown.ticks], [false, [], []]);
  await typeInto(tab, 'edDiameter', '0.40');
  await tab.keyboard.press('Enter');

  for (const [language, axes] of [['Dansk', ['Diameter (mm)', 'Kapacitet (m)']],
    ['English', ['Diameter (mm)', 'Capacity (m)']]]) {
    await tab.select('#cbLanguage', language);
    assert.deepEqual((await chartShown(tab)).axes, axes, language);
  }

  // The chart is an image named by the table's heading and described by the
  // table itself.
  const alternative = await tab.$eval('#chart', (c) => ({
    role: c.getAttribute('role'),
    name: document.getElementById(c.getAttribute('aria-labelledby')).textContent,
    description: document.getElementById(c.getAttribute('aria-describedby')).id,
  }));
  assert.deepEqual(alternative, { role: 'img', name: 'Diameter,Capacity', description: 'lbMain' });
  const snapshot = await tab.accessibility.snapshot({ root: await tab.$('#chart') });
  assert.equal(snapshot.role, 'image');
  // (an accessible description has its white space folded)
  assert.equal(snapshot.description, (await rows(tab, 'lbMain')).join(' ').replaceAll('\t', ' '));
  await context.close();
});
