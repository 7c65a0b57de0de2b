// The written page in a real browser: headless Chromium through puppeteer-core.
// Pages are opened from file:// addresses; nothing leaves the machine.
'use strict';
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require(path.join(process.env.VX_NODE_DIR, 'node_modules', 'puppeteer-core'));

const source = process.env.VX_SOURCE_DIR;
const binary = process.env.VX_BINARY_DIR;
const wizard = path.join(binary, 'programs', 'vxhtmwiz');
const tool = path.join(binary, 'programs', 'vxtool');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vxhtmwiz-'));
const env = { ...process.env, LC_ALL: 'C', LANG: 'C' };
const failures = [];

function expectEqual(actual, expected, what) {
  if (actual !== expected) failures.push(`${what}: expected ${JSON.stringify(expected)}, got ${JSON.stringify(actual)}`);
}

function writePage(form) {
  const copy = path.join(work, path.basename(form));
  fs.copyFileSync(form, copy);
  execFileSync(wizard, [copy], { env });
  return { form: copy, page: copy.replace(/\.[^.]+$/, '.html') };
}

function values(file) {
  const out = execFileSync(tool, ['values', file], { env, encoding: 'utf8' });
  const result = {};
  let last = null;
  for (const line of out.split('\n')) {
    const at = line.indexOf('=');
    if (at > 0 && /^[A-Za-z_]\w*$/.test(line.slice(0, at))) result[last = line.slice(0, at)] = line.slice(at + 1);
    else if (last && line !== '') result[last] += '\n' + line;
  }
  return result;
}

async function open(browser, page) {
  const tab = await browser.newPage();
  tab.on('pageerror', error => failures.push('script error: ' + error.message));
  const downloads = fs.mkdtempSync(path.join(work, 'downloads-'));
  const session = await tab.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
  const done = [];
  session.on('Browser.downloadProgress', event => { if (event.state === 'completed') done.push(event.guid); });
  await tab.goto('file://' + page);
  tab.saveReply = async () => {
    const before = done.length;
    await tab.click('#vx-save-reply');
    // The download either completes or the page said why it saved nothing.
    await tab.waitForFunction(() => /^Saved |check/.test(document.getElementById('vx-status').textContent));
    const saved = await tab.$eval('#vx-status', node => node.textContent);
    if (!saved.startsWith('Saved ')) return null;
    while (done.length === before) await new Promise(resolve => setTimeout(resolve, 50));
    return path.join(downloads, saved.slice(6));
  };
  return tab;
}

async function typeInto(tab, selector, text) {
  await tab.click(selector, { clickCount: 3 });
  await tab.keyboard.press('Backspace');
  await tab.$eval(selector, (node, text) => {
    node.value = text;
    node.dispatchEvent(new Event('input', { bubbles: true }));
  }, text);
  await tab.type(selector, '');
}

const tests = {
  // Every element of the form is on the page, every input has a name a screen reader can say.
  async namesEveryElement(browser) {
    const { form, page } = writePage(path.join(source, 'samples', 'sample.vxt'));
    const tab = await open(browser, page);
    for (const name of Object.keys(values(form)))
      expectEqual(await tab.$('#vx-' + name) !== null, true, 'element ' + name + ' on the page');
    const unnamed = await tab.$$eval('input, select, textarea', nodes => nodes.filter(node =>
      !node.getAttribute('aria-label') && !node.getAttribute('aria-labelledby') && !node.closest('label') &&
      !(node.id && document.querySelector(`label[for="${node.id}"]`))).map(node => node.outerHTML));
    expectEqual(unnamed.join(), '', 'inputs without a label');
    await tab.close();
  },

  // Untouched, the page's reply is the suite's own "xml" reply byte for byte,
  // but for the form's fresh ID and the delivery stamp.
  async unchangedReplyIsTheSuites(browser) {
    const { form, page } = writePage(path.join(source, 'samples', 'sample.vxt'));
    const tab = await open(browser, page);
    const reply = await tab.saveReply();
    const reference = path.join(work, 'reference.xml');
    execFileSync(tool, ['convert', form, reference], { env });
    // The suite names the file it saved; the page, the file it handed to the browser.
    const normalise = bytes => bytes.toString('latin1').replace(/<ID>\w*<\/ID>/, '<ID/>')
      .replace(/<FileName>[^<]*<\/FileName>/, '<FileName/>').replace(/ *<LastSaved>[^<]*<\/LastSaved>\r\n/, '');
    const written = fs.readFileSync(reply);
    expectEqual(normalise(written), normalise(fs.readFileSync(reference)), 'unchanged reply');
    expectEqual(/<LastSaved>\d{4}-\d\d-\d\dT[\d:.]+Z<\/LastSaved>/.test(written.toString('latin1')), true, 'LastSaved stamped');
    expectEqual(/^membership-[0-9A-TV-Z]{10}\.xml$/.test(path.basename(reply)), true, 'reply file name ' + path.basename(reply));
    expectEqual(written.includes(`<FileName>${path.basename(reply)}</FileName>`), true, 'FileName names the reply');
    await tab.close();
  },

  // Typed values travel browser -> reply -> vxtool, whatever characters they hold.
  async valuesRoundTrip(browser) {
    const { page } = writePage(path.join(source, 'samples', 'sample.vxt'));
    const tab = await open(browser, page);
    const name = 'Ann & "Bo" <Cy> \'D\' Ωμέγα €';
    await typeInto(tab, '#vx-VxEdit1', name);
    await tab.click('#vx-VxRadioButton2-input');
    await tab.click('#vx-VxCheckBox1-input');
    await tab.click('#vx-VxNavButton1');
    expectEqual(await tab.$eval('.vx-page[data-page="1"]', node => node.hidden), false, 'Next shows page 2');
    expectEqual(await tab.$eval('#vx-VxGrid1 th', th => getComputedStyle(th).textAlign), 'center',
      'column titles centred, as the viewer shows them');
    await tab.select('#vx-VxDropDown1', 'Honorary');
    await typeInto(tab, '#vx-VxGrid1 tbody tr:nth-child(2) td:nth-child(3) input', 'Grandson');
    await tab.click('#vx-VxGrid1 [data-grid-add]');
    await typeInto(tab, '#vx-VxGrid1 tbody tr:nth-child(3) td:nth-child(1) input', 'Ada');
    await typeInto(tab, '#vx-VxMemo1', 'First line\nSecond & last');
    await tab.click('.vx-tabrow [data-goto="2"]');
    expectEqual(await tab.$eval('.vx-page[data-page="2"]', node => node.hidden), false, 'tab row shows page 3');
    await tab.select('#vx-page-select', '3');
    await typeInto(tab, '#vx-VxEdit3', '41');
    const reply = await tab.saveReply();
    const got = values(reply);
    expectEqual(got.VxEdit1, name, 'edit');
    expectEqual(got.VxRadioButton1, 'False', 'first radio button');
    expectEqual(got.VxRadioButton2, 'True', 'second radio button');
    expectEqual(got.VxCheckBox1, 'False', 'check box');
    expectEqual(got.VxDropDown1, 'Honorary', 'drop-down');
    expectEqual(got.VxGrid1, 'Byron\t1815\tDaughter\nWilliam\t1836\tGrandson\nAda\t\t', 'grid');
    expectEqual(got.VxMemo1, 'First line\nSecond & last', 'memo');
    expectEqual(got.VxEdit3, '41', 'number');
    expectEqual(got.VxNumberValidate1, '41', 'number check value');
    const raw = fs.readFileSync(reply);
    expectEqual(raw.includes(Buffer.from('&#937;&#956;&#941;&#947;&#945; \x80', 'latin1')), true, 'windows-1252 with references');
    expectEqual(/<Modification>\d{4}-/.test(raw.toString('latin1')), true, 'Modification stamped');
    expectEqual(raw.includes(Buffer.from('First line\r\nSecond &amp; last')), true, 'memo lines joined by CR LF');
    await tab.close();
  },

  // Each validation element fails and passes on the form's rules, shows its
  // mark, and a failing required one stops the reply.
  async validators(browser) {
    const { page } = writePage(path.join(source, 'tests', 'htmwiz', 'validators.vxt'));
    const tab = await open(browser, page);
    const cases = [
      // field, check, failing entries, passing entry, value in the reply
      ['TextField', 'TextCheck', ['ab', 'abcdef', ''], 'abcd', '4'],
      ['DecimalField', 'DecimalCheck', ['-1.5', '1,5', 'x'], '12.5', '12.5'],
      ['WholeField', 'WholeCheck', ['1.5', '', '99999999999'], '-42', '-42'],
      ['DateField', 'DateCheck', ['31 Feb 2001', '2001-02-03', 'soon'], '3 Feb 2001', '36925'],
      ['WeekField', 'WeekCheck', ['54', '-1', 'W3'], '53', '53'],
    ];
    for (const [field, check, failing, passing] of cases) {
      for (const entry of failing) {
        await typeInto(tab, '#vx-' + field, entry);
        await tab.click('#vx-' + check);
        expectEqual(await tab.$eval('#vx-' + check, node => node.dataset.state), 'warning', `${check} on ${JSON.stringify(entry)}`);
      }
      await typeInto(tab, '#vx-' + field, passing);
      await tab.click('#vx-' + check);
      expectEqual(await tab.$eval('#vx-' + check, node => node.dataset.state), 'normal', `${check} on ${JSON.stringify(passing)}`);
    }
    await tab.click('#vx-AgreeCheck');
    expectEqual(await tab.$eval('#vx-AgreeCheck', node => node.dataset.state), 'warning', 'unticked check box');
    expectEqual(await tab.saveReply(), null, 'a failing required check stops the reply');
    expectEqual(await tab.$eval('#vx-status', node => node.textContent), 'Please check the marked fields.', 'the form\'s message');
    await tab.click('#vx-Agree-input');
    expectEqual(await tab.$eval('#vx-AgreeCheck', node => node.dataset.state), 'normal', 'ticking takes the mark away');
    const reply = await tab.saveReply();
    expectEqual(await tab.$eval('#vx-NothingCheck', node => node.dataset.state), 'error', 'unbound check shows its mark');
    const got = values(reply);
    for (const [, check, , , value] of cases) expectEqual(got[check], value, check + ' in the reply');
    expectEqual(got.AgreeCheck, '1', 'AgreeCheck in the reply');
    expectEqual(path.basename(reply), 'checks-CHECKS0001.xml', 'reply file name of a form with an ID');
    await tab.close();
  },

  // Files chosen in the browser travel in the reply as the suite carries
  // them: the name, and the bytes in hexadecimal. A file over the element's
  // limit is refused and leaves the one chosen before; a photo is shown.
  async attachmentsTravelInTheReply(browser) {
    const { page } = writePage(path.join(source, 'samples', 'sample.vxt'));
    const tab = await open(browser, page);
    await tab.select('#vx-page-select', '3');
    const rules = path.join(work, 'rules.pdf');
    fs.writeFileSync(rules, Buffer.from('%PDF-1.4\n\x00\xff\x10\x80 & <end>', 'latin1'));
    const tooBig = path.join(work, 'big.pdf');
    fs.writeFileSync(tooBig, Buffer.alloc(500001, 0x41));
    // A one-pixel PNG.
    const photo = path.join(work, 'me.png');
    fs.writeFileSync(photo, Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==', 'base64'));
    const fileName = name => tab.$eval(`#vx-${name} .vx-file-name`, node => node.textContent);

    await (await tab.$('#vx-VxAttach1 input[type=file]')).uploadFile(rules);
    await tab.waitForFunction(() => document.querySelector('#vx-VxAttach1 .vx-file-name').textContent === 'rules.pdf');
    await (await tab.$('#vx-VxAttach1 input[type=file]')).uploadFile(tooBig);
    await tab.waitForFunction(() => document.getElementById('vx-status').textContent === 'The file is too big');
    expectEqual(await fileName('VxAttach1'), 'rules.pdf', 'a refused file leaves the one before');
    await (await tab.$('#vx-VxPhoto1 input[type=file]')).uploadFile(photo);
    await tab.waitForFunction(() => !document.querySelector('#vx-VxPhoto1 .vx-photo-picture').hidden);
    expectEqual(await fileName('VxPhoto1'), 'me.png', 'photo file name');

    const reply = await tab.saveReply();
    const text = fs.readFileSync(reply, 'latin1');
    const carried = name => {
      const block = new RegExp(`<${name} Class="[^"]*">\\r\\n\\s*<FileName>([^<]*)</FileName>\\r\\n\\s*<FileContent>([^<]*)</FileContent>`).exec(text);
      return block ? [block[1], block[2]] : null;
    };
    const hex = file => fs.readFileSync(file).toString('hex').toUpperCase();
    expectEqual(JSON.stringify(carried('VxAttach1')), JSON.stringify(['rules.pdf', hex(rules)]), 'attachment in the reply');
    expectEqual(JSON.stringify(carried('VxPhoto1')), JSON.stringify(['me.png', hex(photo)]), 'photo in the reply');
    const got = values(reply);
    expectEqual(got.VxAttach1, 'rules.pdf', 'attachment as vxtool reads it');
    expectEqual(got.VxPhoto1, 'me.png', 'photo as vxtool reads it');
    await tab.close();
  },

  // Without a mouse: Tab walks the inputs in the form's tab order.
  async keyboardOrder(browser) {
    const { page } = writePage(path.join(source, 'tests', 'htmwiz', 'validators.vxt'));
    const tab = await open(browser, page);
    await tab.focus('#vx-save-reply');
    const order = [];
    for (let i = 0; i < 12; i++) {
      await tab.keyboard.press('Tab');
      order.push(await tab.evaluate(() => document.activeElement.id));
    }
    const fields = order.filter(id => /Field$/.test(id));
    expectEqual(fields.join(), 'vx-TextField,vx-DecimalField,vx-WholeField,vx-DateField,vx-WeekField', 'tab order');
    await tab.close();
  },
};

(async () => {
  const browser = await puppeteer.launch({
    executablePath: process.env.VX_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--headless=new', '--disable-gpu'],
  });
  try {
    for (const [name, test] of Object.entries(tests)) {
      const before = failures.length;
      try {
        await test(browser);
      } catch (error) {
        failures.push(name + ': ' + error.stack);
      }
      console.log((failures.length === before ? 'PASS ' : 'FAIL ') + name);
    }
  } finally {
    await browser.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  for (const failure of failures) console.log('  ' + failure);
  process.exit(failures.length ? 1 : 0);
})();
