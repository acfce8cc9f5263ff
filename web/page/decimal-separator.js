// The device's decimal separator, as its number format writes one half. The
// first use of the locale's data takes a phone's processor a long while, so
// the page asks a worker of its own (number-keypad.js), which posts it; a
// page that cannot start one (opened from the disk) runs this file as a
// script and calls decimalSeparator() itself.
'use strict';

const decimalSeparator = () =>
  new Intl.NumberFormat().formatToParts(0.5).find((part) => part.type === 'decimal')?.value ?? '';

if (typeof document === 'undefined') postMessage(decimalSeparator());
