// What the page's scripts share. The page is one classic script per concern,
// joined in a fixed order into page.js (scripts/assemble-web): classic
// scripts, because a page opened from the disk cannot load modules. They
// share nothing but this object; each script puts on it what the others use
// and keeps everything else to itself.
//
//   byId(id)                the element with that id
//   captions                every caption the module has given, by control
//                           name, for whoever draws one again later
//   handle(name, ...args)   calls the module's handler `_name`; nothing before
//                           the module exists
//   moduleCreated(module)   start-up.js's, once it has made the module
//   form                    what the module built the page from (page.build):
//                           every control's name in the design table's order,
//                           the default button; null before
//   controlEvent(name)      the user's event of a control (a button's click,
//                           a row selected, a language chosen, an edit's text
//                           typed) to the module, by the control's number
//   layout()                the touch layout the style sheets chose (their
//                           --layout): 'inline' (detail rows set in below
//                           the row tapped), 'beside' (the detail table
//                           beside the main one), '' for the designed window
//   firstControl()          where the focus starts: the first edit in tab
//                           order
//   loadScript(src, charset)  runs one more of the edition's scripts, read
//                           in that encoding where given (else the page's);
//                           resolves once it has run
'use strict';

const windrake = (() => {
  let module = null;
  return {
    byId: (id) => document.getElementById(id),
    captions: new Map(),
    // The module reports its own errors.
    handle(name, ...args) {
      if (module) module[`_${name}`](...args);
    },
    moduleCreated(instance) {
      module = instance;
    },
    form: null,
    controlEvent(name) {
      if (this.form) this.handle('windrake_control_event', this.form.controls.indexOf(name));
    },
    layout: () => getComputedStyle(document.documentElement).getPropertyValue('--layout').trim(),
    firstControl: () => document.getElementById('edKapacitet'),
    loadScript: (src, charset) => new Promise((resolve, reject) => {
      const script = document.createElement('script');
      if (charset) script.charset = charset;
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${src} did not load`));
      document.head.append(script);
    }),
  };
})();
