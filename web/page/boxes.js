// The modal boxes: the message box (a message or an error report), the
// About box, and the help, which the Help button opens (its texts are set as
// captions, like every caption). One is shown at a time, the others wait
// their turn; the window menu closes when one opens, and the focus goes back
// where it was when it closes.
//
//   windrake.boxes.showMessage(text, caption, isError)
//   windrake.boxes.showAbout(about)   about: the module's About texts
//                                     (web/page_contract.txt)
//   windrake.boxes.isOpen()
'use strict';

(() => {
  const { byId } = windrake;
  const waiting = [];
  let open = null;

  function show(dialog, fill, first) {
    waiting.push({ dialog, fill, first });
    if (!open) showNext();
  }

  function showNext() {
    const next = waiting.shift();
    if (!next) return;
    windrake.windowMenu.close(false);
    // Nothing focused yet (a box shown at start-up): the focus goes where
    // the page starts it, so that Enter works at once.
    const active = document.activeElement;
    open = { dialog: next.dialog, focus: active && active !== document.body ? active : windrake.firstControl() };
    next.fill();
    next.dialog.showModal();
    next.first.focus();
  }

  // The close event comes a task after the box has gone: by then the user
  // may have put the focus somewhere already, which is left where it is.
  function closed() {
    const { focus } = open;
    open = null;
    const active = document.activeElement;
    const placed = active && active !== document.body && !active.closest('dialog') && active !== focus;
    if (!placed && focus && focus !== document.body && focus.isConnected) focus.focus();
    showNext();
  }

  const messageBox = byId('messageBox');
  const messageOk = byId('messageOk');
  messageBox.addEventListener('close', closed);
  messageOk.addEventListener('click', () => messageBox.close());

  function showMessage(text, caption, isError) {
    show(messageBox, () => {
      messageBox.classList.toggle('error', isError);
      messageBox.setAttribute('role', isError ? 'alertdialog' : 'dialog');
      byId('messageCaption').textContent = caption;
      byId('messageText').textContent = text;
    }, messageOk);
  }

  const aboutBox = byId('AboutBox');
  const aboutOk = byId('OKButton');
  aboutBox.addEventListener('close', closed);
  aboutOk.addEventListener('click', () => aboutBox.close());

  function showAbout(about) {
    show(aboutBox, () => {
      byId('aboutCaption').textContent = about.caption;
      byId('ProductName').textContent = about.productName;
      byId('Version').textContent = about.version;
      byId('Copyright').textContent = about.copyright;
      byId('Label1').textContent = about.authorCredit;
      byId('Comments').textContent = about.comments;
      windrake.accessKeys.show(aboutOk, about.okCaption);
    }, aboutOk);
  }

  const helpBox = byId('helpBox');
  const helpOk = byId('helpOk');
  helpBox.addEventListener('close', closed);
  helpOk.addEventListener('click', () => helpBox.close());
  byId('btnHelp').addEventListener('click', () => show(helpBox, () => {}, helpOk));

  windrake.boxes = { showMessage, showAbout, isOpen: () => open !== null };
})();
