// The browser's localStorage for test programs under node, which has none:
// the methods of a Storage over a Map, and a switch that makes it fail the
// ways a browser's can (fake_storage.h sets it):
//   "absent"  no storage at all (storage disabled);
//   "throw"   every access throws, as in a blocked origin;
//   "full"    writes throw QuotaExceededError, reads work.
// A quota, as a browser counts it (the characters of every name and text),
// makes a write that would go beyond it throw QuotaExceededError too.
(function () {
  var items = new Map();
  var fault = null;
  var quota = Infinity;
  function used() {
    var total = 0;
    items.forEach(function (value, key) { total += key.length + value.length; });
    return total;
  }
  function fail(name) {
    var error = new Error(name + ': the storage refused');
    error.name = name;
    throw error;
  }
  var storage = {
    getItem: function (key) {
      key = String(key);
      return items.has(key) ? items.get(key) : null;
    },
    setItem: function (key, value) {
      key = String(key);
      value = String(value);
      if (fault === 'full') fail('QuotaExceededError');
      var before = items.has(key) ? key.length + items.get(key).length : 0;
      if (used() - before + key.length + value.length > quota) fail('QuotaExceededError');
      items.set(key, value);
    },
    removeItem: function (key) { items.delete(String(key)); },
    clear: function () { items.clear(); },
    key: function (index) { return Array.from(items.keys())[index] ?? null; },
    get length() { return items.size; },
  };
  Object.defineProperty(globalThis, 'localStorage', {
    configurable: true,
    get: function () {
      if (fault === 'absent') return undefined;
      if (fault === 'throw') fail('SecurityError');
      return storage;
    },
  });
  globalThis.windrakeFakeStorage = {
    setFault: function (name) { fault = name || null; },
    setQuota: function (characters) { quota = characters < 0 ? Infinity : characters; },
    items: items,
  };
})();
