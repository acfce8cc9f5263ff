// Captions with an access key, as the desktop writes them: "&C" underlines
// C and makes Alt+C reach the control; "&&" is a plain "&".
//
//   windrake.accessKeys.parse(text) -> { parts, key }
//       parts: the plain texts and { key } between them; key: the letter or ''
//   windrake.accessKeys.show(element, text)
//       the caption in the element with its letter underlined, and the
//       access key on the element (or on the control a label is for)
'use strict';

(() => {
  function parse(text) {
    const parts = [];
    let key = '';
    let plain = '';
    for (let i = 0; i < text.length; i++) {
      const c = text[i];
      if (c === '&' && i + 1 < text.length) {
        i++;
        if (text[i] === '&') {
          plain += '&';
        } else if (!key) {
          key = text[i];
          if (plain) parts.push(plain);
          parts.push({ key });
          plain = '';
        } else {
          plain += text[i];
        }
      } else {
        plain += c;
      }
    }
    if (plain) parts.push(plain);
    return { parts, key };
  }

  function show(element, text) {
    const { parts, key } = parse(text);
    element.replaceChildren(...parts.map((part) => {
      if (typeof part === 'string') return document.createTextNode(part);
      const u = document.createElement('u');
      u.textContent = part.key;
      return u;
    }));
    const target = element.htmlFor ? windrake.byId(element.htmlFor) : element;
    if (key) target.accessKey = key.toLowerCase();
    else target.removeAttribute('accesskey');
  }

  windrake.accessKeys = { parse, show };
})();
