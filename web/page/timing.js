// Performance marks from the Enter key to the table: in the page
// ("enter-to-table-filled") and in the frame that shows it
// ("enter-to-table"), as measures anyone can read (scripts/measure-web does).
//
//   windrake.timing.markInput(event)   the key that starts a calculation
//   windrake.timing.markTablePainted() the table is in the page; measures
//                                      from the last marked key, if any
'use strict';

(() => {
  let inputTime = null;

  function markInput(event) {
    inputTime = event.timeStamp;
  }

  function markTablePainted() {
    if (inputTime === null) return;
    const start = inputTime;
    inputTime = null;
    performance.measure('enter-to-table-filled', { start, end: performance.now() });
    // The frame's callbacks run before it is painted; a message posted from
    // there arrives once the frame is out.
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        performance.measure('enter-to-table', { start, end: performance.now() });
      };
      channel.port2.postMessage(null);
    });
  }

  windrake.timing = { markInput, markTablePainted };
})();
