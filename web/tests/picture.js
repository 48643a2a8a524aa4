// Makes the README's picture of the visual page: the README's solver pair solved in Chromium and
// played back to its fourth move, in a window 900 px wide, from the top of the page to the foot
// of Solve it by hand's first step, whose row to play now is marked.
//   node picture.js PAGE_FOLDER OUTPUT_PNG
'use strict';

const path = require('path');
const { boardReady, openPage, waitFor } = require('./browser.js');

const [, , pageFolder, output] = process.argv;

async function main() {
  const opened = await openPage(path.resolve(pageFolder), { width: 900, height: 900, reducedMotion: true });
  const page = opened.page;
  await boardReady(page);
  await page.evaluate(() => { document.getElementById('target').value = '12 11 10 9 8 7 6 5 4 3 2 1'; });
  await page.click('#solve');
  await waitFor(page, () => page.evaluate(() => document.getElementById('solution').textContent), Boolean, 'the solution');
  await page.click('#solution li:nth-child(4) button');
  await page.evaluate(() => {
    document.getElementById('board').focus({ preventScroll: true });
    scrollTo(0, 0);  // the board's stage is drawn where it sits at the top
  });
  const bottom = await page.evaluate(() => document.querySelector('#method-steps .method-step').getBoundingClientRect().bottom + scrollY + 8);
  await page.screenshot({ path: output, fullPage: true, clip: { x: 0, y: 0, width: 900, height: Math.ceil(bottom) } });
  await opened.close();
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
