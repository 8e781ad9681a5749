// A phone in headless Chromium: Debian's browser driven by puppeteer-core, the page served on
// the loopback address, and the game in the page seen through its read-only hooks.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from './static_server.mjs';

export const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const STEP_TIMEOUT_MS = 60000;

// WebGL 2 on the CPU, as this machine has no graphics card, and the page composited in software.
// SwiftShader, Chromium's own rasteriser, needs nothing else; llvmpipe, the one the desktop window
// draws with, is reached through ANGLE on the system's OpenGL ES (Chromium keeps software
// rasterisers off its list unless told) and needs a display.
const RASTERISERS = {
  swiftshader: ['--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  llvmpipe: ['--use-gl=angle', '--use-angle=gl-egl', '--ignore-gpu-blocklist',
    '--disable-gpu-compositing'],
};

function chromiumArgs(profile, rasteriser, extra) {
  const args = [
    '--headless', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`,
    ...RASTERISERS[rasteriser],
    '--autoplay-policy=user-gesture-required',
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args.concat(extra);
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class Game {
  constructor(page, errors) {
    this.page = page;
    this.errors = errors;
  }

  call(name, type, arg) {
    return this.page.evaluate(
      (n, t, a) => (window.Module && Module.calledRun ? Module.ccall(n, t, ['string'], [a]) : null),
      name, type, arg);
  }

  async waitFor(what, test) {
    const deadline = Date.now() + STEP_TIMEOUT_MS;
    for (;;) {
      this.failOnErrors();
      const value = await test();
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
      await sleep(50);
    }
  }

  failOnErrors() {
    if (this.errors.length) throw new Error(`browser console errors:\n${this.errors.join('\n')}`);
  }

  scene() { return this.call('facedown_scene', 'string', ''); }
  text(path) { return this.call('facedown_text', 'string', path); }
  readInt(key) { return this.call('facedown_read_int', 'number', key); }
  async where(path) {
    const answer = await this.call('facedown_locate', 'string', path);
    if (!answer) return null;
    const [x, y] = answer.split(' ').map(Number);
    return { x, y };
  }

  // Waits until the object is on the screen and has stopped moving (panels slide in), then
  // touches its centre with one finger.
  async tap(path) {
    let last = null;
    const point = await this.waitFor(`${path} on the screen`, async () => {
      const now = await this.where(path);
      const still = now && last && now.x === last.x && now.y === last.y;
      last = now;
      return still ? now : null;
    });
    await this.page.touchscreen.tap(point.x, point.y);
    await sleep(100);
  }

  firstFrameAt() {
    return this.page.evaluate(() => (window.Module ? Module.facedownFirstFrameAt : undefined));
  }

  storageIdle() {
    return this.page.evaluate(() => {
      const s = window.Module && Module.facedownStorage;
      return Boolean(s && s.ready && !s.busy && !s.again);
    });
  }

  async open(url) {
    await this.page.goto(url, { waitUntil: 'load' });
    const at = await this.waitFor('the menu\'s first frame', async () =>
      (await this.scene()) === 'menu' && (await this.firstFrameAt()));
    return at;
  }
}

// Serves `pageDir` and starts the browser with a fresh profile; `close` undoes both.
export async function openPhoneBrowser(pageDir,
  { viewport = PHONE, extraArgs = [], rasteriser = 'swiftshader' } = {}) {
  const server = await serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/facedown.html`;
  const profile = mkdtempSync(join(tmpdir(), 'facedown-chromium-'));
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  const browser = await puppeteer.launch({
    executablePath, headless: true, args: chromiumArgs(profile, rasteriser, extraArgs), defaultViewport: viewport,
  });
  const close = async () => {
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, url, close };
}

// A new tab whose console errors and uncaught exceptions are collected.
export async function openGame(browser) {
  const page = await browser.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  return new Game(page, errors);
}

// From the menu to the match: one player, start.
export async function startOnePlayerMatch(game) {
  await game.tap('Canvas/column/onePlayer');
  await game.tap('Canvas/panelConfig/start');
  await game.waitFor('the match scene', async () => (await game.scene()) === 'room1');
}
