// Measures the web build in headless Chromium and prints its figures as JSON: page open to the
// menu's first frame (cache off, so every load downloads the page again), how many of several
// settings writes survive a reload, and the frame time of the match's opening camera glide at
// 540x1170 pixels with the browser's frame cap lifted, as the native window is measured.
//
// Usage: node figures.mjs PAGE_DIR
import {
  PHONE, openGame, openPhoneBrowser, sleep, startOnePlayerMatch,
} from '../../tests/web/phone_browser.mjs';

const LOADS = 5;
const RELOADS = 5;
// The camera glides from 0.5 s to 2.5 s after the match scene starts.
const GLIDE_STARTS_MS = 500;
const GLIDE_MS = 2000;
const [pageDir] = process.argv.slice(2);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor((sorted.length - 1) / 2)];
};

async function openTimes(browser, url) {
  const game = await openGame(browser);
  await game.page.setCacheEnabled(false);
  const times = [];
  for (let i = 0; i < LOADS; ++i) times.push(await game.open(url));
  game.failOnErrors();
  return times;
}

async function writesThatSurvive(browser, url) {
  const game = await openGame(browser);
  await game.open(url);
  let kept = 0;
  for (let i = 0; i < RELOADS; ++i) {
    const before = await game.readInt('MUSIC');
    await game.tap('Canvas/topBar/buttonMusic');
    await game.waitFor('the switch', async () => (await game.readInt('MUSIC')) !== before);
    const written = await game.readInt('MUSIC');
    await game.waitFor('the browser\'s storage', () => game.storageIdle());
    await game.open(url);
    if ((await game.readInt('MUSIC')) === written) ++kept;
  }
  game.failOnErrors();
  return kept;
}

// The intervals between displayed frames while the camera glides to the table.
async function glideFrameTimes(pageDir) {
  const phone = { ...PHONE, width: 270, height: 585 };
  const uncapped = ['--disable-gpu-vsync', '--disable-frame-rate-limit'];
  const { browser, url, close } = await openPhoneBrowser(pageDir, { viewport: phone, extraArgs: uncapped });
  try {
    const game = await openGame(browser);
    await game.open(url);
    await startOnePlayerMatch(game);
    await sleep(GLIDE_STARTS_MS);
    const intervals = await game.page.evaluate((ms) => new Promise((resolve) => {
      const seen = [];
      let last = performance.now();
      const end = last + ms;
      const frame = (now) => {
        seen.push(now - last);
        last = now;
        if (now < end) requestAnimationFrame(frame); else resolve(seen.slice(1));
      };
      requestAnimationFrame(frame);
    }), GLIDE_MS);
    game.failOnErrors();
    return intervals;
  } finally {
    await close();
  }
}

async function main() {
  const { browser, url, close } = await openPhoneBrowser(pageDir);
  const figures = {};
  try {
    const times = await openTimes(browser, url);
    figures.open_to_first_frame_ms = median(times);
    figures.writes_kept = await writesThatSurvive(browser, url);
    figures.writes_tried = RELOADS;
  } finally {
    await close();
  }
  await sleep(200);
  const intervals = await glideFrameTimes(pageDir);
  figures.frame_ms_median = median(intervals);
  figures.frames = intervals.length;
  console.log(JSON.stringify(figures));
}

main().catch((error) => {
  console.error(`figures: ${error.message}`);
  process.exit(1);
});
