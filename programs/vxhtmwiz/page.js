'use strict';
(function () {
  const model = JSON.parse(document.getElementById('vx-model').textContent);
  const form = document.getElementById('vx-pages');
  const sections = Array.from(form.querySelectorAll('.vx-page'));
  const pageSelect = document.getElementById('vx-page-select');
  const status = document.getElementById('vx-status');
  const byName = new Map(model.elements.map(e => [e.name, e]));
  const elementNode = name => document.getElementById('vx-' + name);
  let modified = false;
  let formId = '';

  // ---------------------------------------------------------------- pages

  function showPage(index) {
    if (!(index >= 0 && index < sections.length)) return;
    sections.forEach((section, i) => { section.hidden = i !== index; });
    pageSelect.value = String(index);
    for (const item of form.querySelectorAll('.vx-pagelist [data-goto], .vx-tabrow [data-goto]'))
      item.toggleAttribute('aria-current', false), Number(item.dataset.goto) === index && item.setAttribute('aria-current', 'page');
    const page = sections[index];
    document.documentElement.style.setProperty('--vx-page', page.style.backgroundColor || '#fff');
  }

  form.addEventListener('click', event => {
    const target = event.target.closest('[data-goto]');
    if (target) showPage(Number(target.dataset.goto));
  });
  form.addEventListener('keydown', event => {
    const target = event.target.closest('[role=link][data-goto]');
    if (target && (event.key === 'Enter' || event.key === ' ')) {
      event.preventDefault();
      showPage(Number(target.dataset.goto));
    }
  });
  pageSelect.addEventListener('change', () => showPage(Number(pageSelect.value)));

  // ---------------------------------------------------------------- inputs

  for (const select of form.querySelectorAll('select[data-none]')) select.selectedIndex = -1;

  form.addEventListener('input', () => { modified = true; });
  form.addEventListener('change', event => {
    modified = true;
    const radio = event.target;
    if (radio.type === 'radio' && radio.checked) {
      // Radio buttons of one group number on one page exclude each other.
      const container = radio.closest('.vx-page, .vx-floating');
      for (const other of container.querySelectorAll('input[type=radio]'))
        if (other !== radio && other.dataset.group === radio.dataset.group) other.checked = false;
    }
  });

  for (const help of form.querySelectorAll('.vx-help')) {
    const text = document.getElementById(help.getAttribute('aria-controls'));
    help.parentNode.appendChild(text);
    help.addEventListener('click', () => {
      text.hidden = !text.hidden;
      help.setAttribute('aria-expanded', String(!text.hidden));
    });
  }

  for (const grid of form.querySelectorAll('.vx-grid')) {
    const body = grid.querySelector('tbody');
    const add = grid.querySelector('[data-grid-add]');
    const remove = grid.querySelector('[data-grid-delete]');
    let lastRow = null;
    body.addEventListener('focusin', event => { lastRow = event.target.closest('tr'); });
    if (add) add.addEventListener('click', () => {
      const row = body.rows[0].cloneNode(true);
      for (const cell of row.querySelectorAll('input')) {
        cell.value = '';
        cell.setAttribute('aria-label', cell.getAttribute('aria-label').replace(/\d+$/, String(body.rows.length + 1)));
      }
      body.appendChild(row);
      modified = true;
      row.querySelector('input').focus();
    });
    if (remove) remove.addEventListener('click', () => {
      // A grid keeps one data row, as the form's grid does.
      if (body.rows.length <= 1) return;
      (lastRow && lastRow.parentNode === body ? lastRow : body.rows[body.rows.length - 1]).remove();
      lastRow = null;
      modified = true;
    });
  }

  const attachments = new Map();
  for (const box of form.querySelectorAll('.vx-attach')) {
    const element = byName.get(box.dataset.name);
    const input = box.querySelector('input[type=file]');
    input.addEventListener('change', () => {
      const file = input.files[0];
      if (!file) return;
      if (element.maxSize >= 0 && file.size > element.maxSize) {
        say('The file is too big');
        input.value = '';
        return;
      }
      const reader = new FileReader();
      reader.onload = () => {
        const bytes = new Uint8Array(reader.result);
        let hex = '';
        for (const byte of bytes) hex += (byte < 16 ? '0' : '') + byte.toString(16).toUpperCase();
        attachments.set(element.name, { fileName: file.name, hex: hex });
        box.querySelector('.vx-file-name').textContent = file.name;
        const picture = box.querySelector('.vx-photo-picture');
        if (picture) {
          picture.src = URL.createObjectURL(file);
          picture.hidden = false;
        }
        modified = true;
      };
      reader.readAsArrayBuffer(file);
    });
  }

  function say(text) {
    status.textContent = text;
  }

  // ---------------------------------------------------------------- numbers and dates as the form reads them

  const decimalPoint = model.decimalPoint;
  const negativeSign = model.negativeSign;
  const escapeRegExp = text => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const floatPattern = new RegExp('^[+' + escapeRegExp(negativeSign) + '-]?(\\d+(' + escapeRegExp(decimalPoint) +
                                  '\\d*)?|' + escapeRegExp(decimalPoint) + '\\d+)([eE][+-]?\\d+)?$');
  const intPattern = new RegExp('^[+' + escapeRegExp(negativeSign) + '-]?\\d+$');

  function readFloat(text) {
    text = text.trim();
    if (!floatPattern.test(text)) return null;
    const value = Number(text.replace(negativeSign, '-').replace(decimalPoint, '.'));
    return Number.isFinite(value) ? value : null;
  }

  function readInt(text) {
    text = text.trim();
    if (!intPattern.test(text)) return null;
    const value = Number(text.replace(negativeSign, '-'));
    return value >= -2147483648 && value <= 2147483647 ? value : null;
  }

  // The shortest general form with up to 15 significant digits.
  function floatText(value) {
    if (value === 0) return '0';
    const exponent = Number(value.toExponential(14).split('e')[1]);
    const strip = text => text.includes('.') ? text.replace(/0+$/, '').replace(/\.$/, '') : text;
    let text;
    if (exponent < -4 || exponent >= 15) {
      const [mantissa] = value.toExponential(14).split('e');
      text = strip(mantissa) + 'e' + (exponent < 0 ? '-' : '+') + String(Math.abs(exponent)).padStart(2, '0');
    } else {
      text = strip(value.toFixed(Math.max(0, 14 - exponent)));
    }
    return text.replace('-', negativeSign).replace('.', decimalPoint);
  }

  // A date in the short date format; two-digit years fall within fifty years
  // of today, and four-digit years are taken where the format has two.
  function readDate(text) {
    const format = model.dateFormat;
    const twoDigitYears = !format.includes('yyyy');
    const attempt = (pattern, windowed) => {
      const fields = [];
      let source = '';
      const tokens = pattern.match(/d+|M+|y+|'[^']*'|[^dMy']+/g) || [];
      for (const token of tokens) {
        if (/^d{3,}$/.test(token)) source += '\\S+';
        else if (/^d+$/.test(token)) { fields.push('d'); source += token.length === 1 ? '(\\d{1,2})' : '(\\d{2})'; }
        else if (/^M{3,}$/.test(token)) {
          fields.push(token.length === 3 ? 'MMM' : 'MMMM');
          source += '(' + (token.length === 3 ? model.shortMonths : model.longMonths).map(escapeRegExp).join('|') + ')';
        } else if (/^M+$/.test(token)) { fields.push('M'); source += token.length === 1 ? '(\\d{1,2})' : '(\\d{2})'; }
        else if (/^y+$/.test(token)) { fields.push('y'); source += token.length >= 4 ? '(\\d{4})' : '(\\d{2})'; }
        else source += escapeRegExp(token.replace(/^'|'$/g, ''));
      }
      const match = new RegExp('^' + source + '$', 'i').exec(text.trim());
      if (!match) return null;
      let day = 0, month = 0, year = 0;
      fields.forEach((field, i) => {
        const text = match[i + 1];
        const n = Number(text);
        const named = names => 1 + names.findIndex(name => name.toLowerCase() === text.toLowerCase());
        if (field === 'd') day = n;
        else if (field === 'M') month = n;
        else if (field === 'MMM') month = named(model.shortMonths);
        else if (field === 'MMMM') month = named(model.longMonths);
        else year = n;
      });
      if (windowed) {
        const pivot = new Date().getFullYear() - 50;
        year = Math.floor(pivot / 100) * 100 + year % 100;
        if (year < pivot) year += 100;
      }
      const date = new Date(Date.UTC(year, month - 1, day));
      if (year < 1 || date.getUTCFullYear() !== year || date.getUTCMonth() !== month - 1 || date.getUTCDate() !== day)
        return null;
      return date;
    };
    return attempt(format, twoDigitYears) || (twoDigitYears ? attempt(format.replace('yy', 'yyyy'), false) : null);
  }

  const dayCount = date => Math.round((date.getTime() - Date.UTC(1899, 11, 30)) / 86400000);

  // ---------------------------------------------------------------- validation

  function linkedText(name) {
    const node = elementNode(name);
    if (!node) return '';
    if (node.tagName === 'SELECT') return node.selectedIndex >= 0 ? node.options[node.selectedIndex].text : '';
    if (node.tagName === 'INPUT' || node.tagName === 'TEXTAREA') return node.value;
    return '';
  }

  function linkedChecked(name) {
    const input = document.getElementById('vx-' + name + '-input');
    return !!(input && input.checked);
  }

  const validators = model.elements.filter(e => e.kind);

  function validatorValue(v) {
    if (!v.target) return 0;
    const text = linkedText(v.target);
    switch (v.kind) {
    case 'text': return text.length;
    case 'number': { const n = readFloat(text); return n === null ? 0 : n; }
    case 'date': {
      if (v.weeks) { const n = readFloat(text); return n === null ? 0 : n; }
      const date = readDate(text);
      return date ? dayCount(date) : 0;
    }
    default: return linkedChecked(v.target) ? 1 : 0;
    }
  }

  function check(v) {
    if (!v.target) return false;
    const text = linkedText(v.target);
    switch (v.kind) {
    case 'text':
      return !(v.required || text.length > 0) || (text.length >= 1 && text.length >= v.minLength && text.length <= v.maxLength);
    case 'number': {
      const trimmed = text.trim();
      if (!v.required && trimmed === '') return true;
      const n = v.decimals ? readFloat(trimmed) : readInt(trimmed);
      return n !== null && (v.negative || n >= 0);
    }
    case 'date': {
      if (!v.required && text === '') return true;
      if (v.weeks) { const week = readInt(text); return week !== null && week >= 0 && week <= 53; }
      return readDate(text) !== null;
    }
    default:
      return !v.required || linkedChecked(v.target);
    }
  }

  function showMark(v, state) {
    const button = elementNode(v.name);
    const picture = button.querySelector('img');
    picture.src = state === 'normal' ? button.dataset.normal : state === 'warning' ? model.warningPicture : model.errorPicture;
    button.classList.toggle('vx-invalid', state !== 'normal');
    button.dataset.state = state;
    button.setAttribute('aria-label', button.getAttribute('aria-label').replace(/ \((not valid|checks nothing)\)$/, '') +
                        (state === 'warning' ? ' (not valid)' : state === 'error' ? ' (checks nothing)' : ''));
  }

  // Checks one validation element and shows its mark; true when it lets the form go.
  function validate(v) {
    const valid = check(v);
    showMark(v, !v.target ? 'error' : valid ? 'normal' : 'warning');
    return valid || !v.required;
  }

  function validateAll() {
    let all = true;
    for (const v of validators) all = validate(v) && all;
    return all;
  }

  for (const v of validators) {
    elementNode(v.name).addEventListener('click', () => validate(v));
    const target = v.target && (elementNode(v.target) || document.getElementById('vx-' + v.target + '-input'));
    // The next key press or click on the checked element takes the mark away.
    if (target) target.addEventListener(v.kind === 'check' ? 'click' : 'keydown', () => showMark(v, 'normal'));
  }

  // ---------------------------------------------------------------- the reply

  const pad = (n, width) => String(n).padStart(width, '0');

  function dateTimeText(date) {
    const day = pad(date.getFullYear(), 4) + '-' + pad(date.getMonth() + 1, 2) + '-' + pad(date.getDate(), 2);
    if (date.getHours() === 0 && date.getMinutes() === 0 && date.getSeconds() === 0 && date.getMilliseconds() === 0)
      return day;
    return day + 'T' + pad(date.getHours(), 2) + ':' + pad(date.getMinutes(), 2) + ':' + pad(date.getSeconds(), 2) +
      '.' + pad(date.getMilliseconds(), 3) + 'Z';
  }

  const node = (name, text, children) => ({ n: name, a: [], t: text || '', c: children || [] });
  const find = (parent, name) => parent.c.find(child => child.n.toLowerCase() === name.toLowerCase());

  function setChild(parent, name, text) {
    let child = find(parent, name);
    if (!child) parent.c.push(child = node(name));
    child.t = text;
  }

  function infoValue(info, name) {
    const child = find(info, name);
    return child ? child.t : '';
  }

  function fillValues(element, reply) {
    const name = element.name;
    const box = elementNode(name);
    switch (element.cls) {
    case 'TVxEdit':
      setChild(reply, 'Text', box.value);
      break;
    case 'TVxMemo':
      setChild(reply, 'Text', box.value.replace(/\r?\n/g, '\r\n'));
      break;
    case 'TVxDropDown':
      setChild(reply, 'ItemIndex', String(box.selectedIndex));
      setChild(reply, 'Text', box.selectedIndex >= 0 ? box.options[box.selectedIndex].text : '');
      break;
    case 'TVxCheckBox':
    case 'TVxRadioButton': {
      const checked = linkedChecked(name);
      setChild(reply, 'Checked', checked ? 'True' : 'False');
      setChild(reply, 'Value', checked ? '1' : '0');
      break;
    }
    case 'TVxGrid':
      reply.c = Array.from(box.querySelectorAll('tbody tr'), (row, r) =>
        node('Row' + (r + 1), '', Array.from(row.querySelectorAll('input'), (cell, c) => node('Column' + c, cell.value))));
      break;
    case 'TVxAttach':
    case 'TVxPhoto': {
      const file = attachments.get(name);
      if (file) {
        setChild(reply, 'FileName', file.fileName);
        setChild(reply, 'FileContent', file.hex);
      }
      break;
    }
    default:
      if (element.kind) setChild(reply, 'Value', floatText(validatorValue(element)));
    }
  }

  function buildReply() {
    const root = structuredClone(model.reply);
    const info = find(root, 'Information');
    const now = new Date();
    if (formId) setChild(info, 'ID', formId);
    setChild(info, 'LastSaved', dateTimeText(now));
    if (modified) {
      setChild(info, 'Modification', dateTimeText(now));
      setChild(info, 'ModificationBy', 'Anonymous');
    }
    const reply = find(root, 'Reply');
    if (reply)
      for (const child of reply.c) {
        const element = byName.get(child.n);
        if (element) fillValues(element, child);
      }
    return root;
  }

  // The readable layout of the suite's XML files: CR LF, two spaces a level,
  // start and end tag for every element, attributes without value left out.
  function xmlText(text) {
    return text.replace(/[&<>'"]/g, c => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '\'': '&apos;', '"': '&quot;' })[c]);
  }

  function writeElement(out, element, depth) {
    const indent = ' '.repeat(depth * 2);
    let start = indent + '<' + element.n;
    for (const [name, value] of element.a) if (value !== '') start += ' ' + name + '="' + xmlText(value) + '"';
    start += '>' + xmlText(element.t);
    if (element.c.length === 0) {
      out.push(start + '</' + element.n + '>\r\n');
      return;
    }
    out.push(start + '\r\n');
    for (const child of element.c) writeElement(out, child, depth + 1);
    out.push(indent + '</' + element.n + '>\r\n');
  }

  function xmlDocument(root) {
    const out = ['<?xml version="1.0" encoding="windows-1252"?>\r\n'];
    let start = '<' + root.n;
    for (const [name, value] of root.a) if (value !== '') start += ' ' + name + '="' + xmlText(value) + '"';
    out.push(start + '>' + xmlText(root.t) + (root.c.length ? '\r\n' : ''));
    for (const child of root.c) writeElement(out, child, 1);
    out.push('</' + root.n + '>\r\n');
    return out.join('');
  }

  // windows-1252 bytes; characters the code page lacks become character references.
  const cp1252 = new Map(model.cp1252.map((code, byte) => [code, byte]));
  function windows1252(text) {
    const bytes = [];
    for (const character of text) {
      const code = character.codePointAt(0);
      const byte = code < 0x80 ? code : cp1252.get(code);
      if (byte !== undefined) bytes.push(byte);
      else for (const c of '&#' + code + ';') bytes.push(c.charCodeAt(0));
    }
    return new Uint8Array(bytes);
  }

  function replyFileName(info) {
    let name = infoValue(info, 'PostToMethod') + '-' + infoValue(info, 'ID') + '.xml';
    name = name.replace(/[/\\\x00-\x1f\x7f]/g, '_');
    return name.split('..').join('_');
  }

  function expired(info) {
    const text = infoValue(info, 'ExpiresAt');
    const match = /^(\d{4})-(\d{2})-(\d{2})(?:.(\d{2}):(\d{2})(?::(\d{2}))?(?:\.(\d{3}))?)?/.exec(text);
    if (!match) return false;
    const [, y, mo, d, h, mi, s, ms] = match.map(v => Number(v || 0));
    const at = new Date(y, mo - 1, d, h, mi, s, ms);
    return at.getMonth() === mo - 1 && new Date() > at;
  }

  function saveReply() {
    const info = find(model.reply, 'Information');
    if (expired(info)) {
      say(infoValue(info, 'ExpireMessage'));
      return;
    }
    if (!validateAll()) {
      say(infoValue(info, 'ValidationFailMessage') || 'Please check the marked fields.');
      return;
    }
    const root = buildReply();
    const fileName = replyFileName(find(root, 'Information'));
    // A saved reply names the file it was saved as; the browser keeps the folder to itself.
    setChild(find(root, 'Information'), 'FileName', fileName);
    const blob = new Blob([windows1252(xmlDocument(root))], { type: 'application/xml' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = fileName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    modified = false;
    say('Saved ' + fileName);
  }

  document.getElementById('vx-save-reply').addEventListener('click', saveReply);
  for (const button of form.querySelectorAll('.vx-deliver')) button.addEventListener('click', saveReply);

  if (model.newId) {
    const characters = model.idCharacters;
    const random = new Uint32Array(10);
    crypto.getRandomValues(random);
    formId = Array.from(random, n => characters[n % characters.length]).join('');
  }

  window.vxPage = { showPage, validateAll, buildReply: () => xmlDocument(buildReply()) };
  showPage(0);
})();
