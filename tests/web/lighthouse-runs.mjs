// Prints what scripts/measure-web reads from each of Lighthouse's JSON
// reports (not a test): the scores, total blocking time, largest contentful
// paint and the longest task on the page's main thread, each as Lighthouse
// estimates it on its mobile settings (a 4× slower processor; the
// long-tasks audit, which lists the tasks of 50 ms or more), with the script
// the task ran, if any.
//
//   node lighthouse-runs.mjs REPORT.json ...
import { readFileSync } from 'node:fs';

for (const [i, path] of process.argv.slice(2).entries()) {
  const report = JSON.parse(readFileSync(path, 'utf8'));
  const { audits, categories, configSettings } = report;
  const scores = Object.values(categories).map((c) => `${c.id} ${Math.round(c.score * 100)}`).join(', ');
  const tasks = audits['long-tasks'].details?.items ?? [];
  const longest = tasks.reduce((a, b) => (!a || b.duration > a.duration ? b : a), null);
  const ms = (audit) => `${Math.round(audits[audit].numericValue)} ms`;
  console.log(`Lighthouse ${report.lighthouseVersion} run ${i + 1} (CPU ×${configSettings.throttling.cpuSlowdownMultiplier}): ` +
              `${scores}; total blocking time ${ms('total-blocking-time')}, ` +
              `largest contentful paint ${ms('largest-contentful-paint')}, ` +
              (longest ? `longest task ${Math.round(longest.duration)} ms (${longest.url}), ` +
                         `${tasks.length} of 50 ms or more` : 'no task of 50 ms or more'));
}
