// A page object checked against the page's contract (web/page_contract.txt,
// made into page_contract.json by the build): what it lacks or has beyond
// the contract, and, for every call through checkedPage's stand-in, an
// argument or a return value of another type than the contract's. Each
// fault is one line of text in `faults`. Used by node
// (page_module_check.js, over its fake page) and by the browser tests (over
// the real page, the function's text put into the tab), so the function
// refers to nothing outside itself.
'use strict';

function checkedPage(page, contract, faults) {
  const isType = (value, type) => {
    if (type.endsWith('[]')) {
      return Array.isArray(value) && value.every((element) => isType(element, type.slice(0, -2)));
    }
    if (type === 'string') return typeof value === 'string';
    if (type === 'int') return Number.isInteger(value);
    if (type === 'number') return typeof value === 'number';
    const fields = contract.records[type];
    return fields !== undefined && value !== null && typeof value === 'object' &&
      Object.keys(value).length === fields.length &&
      fields.every(([name, fieldType]) => isType(value[name], fieldType));
  };
  const shown = (value) => JSON.stringify(value) ?? String(value);

  for (const name of Object.keys(page)) {
    if (typeof page[name] === 'function' && !(name in contract.calls)) faults.push(`${name}: not in the contract`);
  }
  const checked = Object.create(page);
  for (const [name, { returns, arguments: parameters }] of Object.entries(contract.calls)) {
    const method = page[name];
    if (typeof method !== 'function') {
      faults.push(`${name}: missing`);
      continue;
    }
    if (method.length !== parameters.length) {
      faults.push(`${name}: takes ${method.length} arguments, the contract ${parameters.length}`);
    }
    checked[name] = (...values) => {
      if (values.length !== parameters.length) faults.push(`${name}: called with ${values.length} arguments`);
      parameters.forEach(([parameter, type], i) => {
        if (!isType(values[i], type)) faults.push(`${name}: ${parameter} ${shown(values[i])} is not ${type}`);
      });
      // The page's method as it stands now: a test may replace one.
      const value = page[name].apply(page, values);
      // What a call of no return value returns is not read.
      if (returns !== null && !isType(value, returns)) faults.push(`${name}: returned ${shown(value)}, not ${returns}`);
      return value;
    };
  }
  return checked;
}

module.exports = { checkedPage };
