// Times the HTML wizard's page in headless Chromium: from the start of the
// navigation to the first frame drawn after the page has loaded whole (its
// "load" event, then two animation frames, so the frame has been produced).
// Usage: node webpaint.js PAGE.html RUNS
// Prints one line per run: "@paint MS FIRSTPAINT_MS", the second being
// Chromium's own "first-paint" entry, for comparison. The browser is started
// once and the page opened once before the runs, so that neither the start
// of the browser nor its first reading of the fonts is counted.
'use strict';
const path = require('path');
const puppeteer = require(path.join(process.env.VX_NODE_DIR, 'node_modules', 'puppeteer-core'));

const [page, runs] = [process.argv[2], Number(process.argv[3] || 5)];

async function openOnce(browser) {
  const tab = await browser.newPage();
  await tab.goto('file://' + path.resolve(page), { waitUntil: 'load', timeout: 120000 });
  const times = await tab.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(() => {
    const first = performance.getEntriesByName('first-paint')[0];
    resolve([performance.now(), first ? first.startTime : -1]);
  }))));
  await tab.close();
  return times;
}

(async () => {
  const browser = await puppeteer.launch({
    executablePath: process.env.VX_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--headless=new', '--disable-gpu'],
  });
  try {
    await openOnce(browser);
    for (let i = 0; i < runs; i++) {
      const [loaded, firstPaint] = await openOnce(browser);
      console.log(`@paint ${loaded.toFixed(1)} ${firstPaint.toFixed(1)}`);
    }
  } finally {
    await browser.close();
  }
})().catch(error => {
  console.error(error.stack || String(error));
  process.exit(1);
});
