// Measures the web build in headless Chromium and prints its figures as JSON: page open to the
// menu's first frame (cache off, so every load downloads the page again), how many of several
// settings writes survive a reload, and the frame time of the match's opening camera glide at
// 540x1170 pixels, as the native window is measured: on SwiftShader, the browser test's
// rasteriser, and on llvmpipe, the desktop window's, reached through ANGLE.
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

// Runs `ms` of frames and times each one. `step` is the game's own frame in the page, from the
// browser's call to its return; `work` adds the wait until the browser has drawn that frame's
// picture (reading one pixel back finishes it, as glFinish does on the desktop); `intervals` are
// the times between displayed frames. The wait is only added when `finish` is set, since it
// holds up the browser's own compositing.
function timeFrames(page, ms, finish) {
  return page.evaluate((span, wait) => new Promise((resolve) => {
    const gl = Module.canvas.getContext('webgl2');
    const pixel = new Uint8Array(4);
    const seen = { step: [], work: [], intervals: [] };
    let began = 0;
    Module.preMainLoop = () => { began = performance.now(); };
    Module.postMainLoop = () => {
      const stepped = performance.now();
      seen.step.push(stepped - began);
      if (!wait) return;
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      seen.work.push(performance.now() - began);
    };
    let last = performance.now();
    const end = last + span;
    const frame = (now) => {
      seen.intervals.push(now - last);
      last = now;
      if (now < end) {
        requestAnimationFrame(frame);
        return;
      }
      Module.preMainLoop = Module.postMainLoop = null;
      seen.intervals.shift();
      resolve(seen);
    };
    requestAnimationFrame(frame);
  }), ms, finish);
}

// What draws the page's WebGL, and at what size: the figures hold only for the asked rasteriser
// at the phone's pixels.
async function checkDrawing(page, rasteriser, phone) {
  const seen = await page.evaluate(() => {
    const gl = Module.canvas.getContext('webgl2');
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    return {
      width: Module.canvas.width, height: Module.canvas.height,
      renderer: gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER),
    };
  });
  const width = phone.width * phone.deviceScaleFactor, height = phone.height * phone.deviceScaleFactor;
  if (!seen.renderer.toLowerCase().includes(rasteriser) || seen.width !== width || seen.height !== height)
    throw new Error(`wanted ${rasteriser} at ${width}x${height}, got ${JSON.stringify(seen)}`);
}

// The camera's glide to the table at 540x1170 pixels, every frame drawn whether or not anything
// moved (the glide moves the camera in steps, and the desktop benchmark draws every frame too),
// with the browser's frame cap lifted: one match for each frame's work, one for the displayed
// frames. The page is composited in software, so every frame it draws is shown (composited on
// Chromium's GPU process with the cap lifted, most frames are drawn and never shown).
async function glideFrames(pageDir, rasteriser) {
  const phone = { ...PHONE, width: 270, height: 585 };
  const uncapped = ['--disable-gpu-vsync', '--disable-frame-rate-limit'];
  const { browser, url, close } = await openPhoneBrowser(pageDir,
    { viewport: phone, extraArgs: uncapped, rasteriser });
  const glide = async (finish) => {
    const game = await openGame(browser);
    await game.open(url);
    await checkDrawing(game.page, rasteriser, phone);
    await startOnePlayerMatch(game);
    await game.call('facedown_always_draw', null, '1');
    await sleep(GLIDE_STARTS_MS);
    const seen = await timeFrames(game.page, GLIDE_MS, finish);
    game.failOnErrors();
    await game.page.close();
    return seen;
  };
  try {
    const worked = await glide(true);
    const shown = await glide(false);
    return {
      step: median(worked.step), work: median(worked.work), frames: worked.work.length,
      interval: median(shown.intervals),
    };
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
  for (const rasteriser of ['swiftshader', 'llvmpipe']) {
    await sleep(200);
    const glide = await glideFrames(pageDir, rasteriser);
    figures[`frame_ms_${rasteriser}`] = glide.work;
    figures[`step_ms_${rasteriser}`] = glide.step;
    figures[`frames_${rasteriser}`] = glide.frames;
    figures[`shown_interval_ms_${rasteriser}`] = glide.interval;
  }
  console.log(JSON.stringify(figures));
}

main().catch((error) => {
  console.error(`figures: ${error.message}`);
  process.exit(1);
});
