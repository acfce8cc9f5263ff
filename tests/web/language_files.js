// The languages as the translators' files give them (languages/po/: the
// template is English, each NAME.po one more language at its
// X-Windrake-Index), for tests that must cover every language without naming
// any: [{ index, tag, item, texts: { msgctxt: text } }], in the drop-down's
// order. Texts are as written, in Unicode.
'use strict';
const { readFileSync, readdirSync } = require('node:fs');
const { join } = require('node:path');

const poDir = join(__dirname, '..', '..', 'languages', 'po');

function unquote(line) {
  return JSON.parse(line.slice(line.indexOf('"')));
}

// Each entry's msgstr (msgid for the template) by its msgctxt, and the
// header's fields.
function readPo(file, english) {
  const entries = {};
  let header = '';
  let context = null;
  let keyword = null;
  for (const raw of readFileSync(join(poDir, file), 'utf8').split('\n')) {
    const line = raw.trim();
    if (line === '' || line.startsWith('#')) continue;
    const [word] = line.split(/\s/, 1);
    if (word === 'msgctxt') {
      context = unquote(line);
      keyword = word;
    } else if (word === 'msgid' || word === 'msgstr') {
      keyword = word;
      if (context === null && word === 'msgstr') header = unquote(line);
      else if (context !== null && (word === 'msgid') === english) entries[context] = unquote(line);
    } else if (line.startsWith('"')) {
      if (context === null && keyword === 'msgstr') header += unquote(line);
      else if (context !== null && (keyword === 'msgid') === english) entries[context] += unquote(line);
    }
  }
  const field = (name) => new RegExp(`^${name}: (.*)$`, 'm').exec(header)?.[1];
  return { index: english ? 0 : Number(field('X-Windrake-Index')), tag: field('Language'), item: entries.item,
           texts: entries };
}

function languageFiles() {
  const others = readdirSync(poDir).filter((name) => name.endsWith('.po')).map((name) => readPo(name, false));
  return [readPo('windrake.pot', true), ...others].sort((a, b) => a.index - b.index);
}

module.exports = { languageFiles };
