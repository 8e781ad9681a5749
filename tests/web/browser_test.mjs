// Plays the web build in headless Chromium emulating a phone: the menu's first frame, a coin
// video and the music switch, one player and start, a character, the coin toss, the first
// question answered, then a reload that must keep the coins and the switch. Fails on any error
// in the browser's console. Touches go through the browser's own touch events, so the game's
// hit-testing decides what they press.
//
// Usage: node browser_test.mjs PAGE_DIR OUT_DIR   (OUT_DIR receives screenshots and figures)
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from './static_server.mjs';

const [pageDir, outDir] = process.argv.slice(2);
if (!pageDir || !outDir) {
  console.error('usage: node browser_test.mjs PAGE_DIR OUT_DIR');
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });

const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const STEP_TIMEOUT_MS = 60000;

function chromiumArgs(profile) {
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`,
    // WebGL 2 on the CPU: this machine has no graphics card.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--autoplay-policy=user-gesture-required',
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class Game {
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

async function playUntilFirstAnswer(game) {
  await game.tap('Canvas/onePlayer');
  await game.tap('Canvas/panelConfig/start');
  await game.waitFor('the match scene', async () => (await game.scene()) === 'room1');
  await game.tap('Canvas/panelElegirFicha/5');
  await game.tap('Canvas/panelElegirFicha/close');
  await game.tap('Canvas/panelCoin/cara');
  // Whoever wins the toss asks first; on the player's turn the player asks about glasses,
  // pressing whichever step of the question is on the screen.
  const steps = [
    'Canvas/panelConfirm/ventana/confirm',
    'Canvas/panelAccessories/ventana/accGlasses',
    'Canvas/panelPreguntas/ventana/accessories',
    'Canvas/panelJuego/newQuestion',
  ];
  await game.waitFor('the first answer', async () => {
    if (await game.where('Canvas/panelRespuesta/Panel/ok')) return true;
    for (const step of steps) {
      if (await game.where(step)) {
        await game.tap(step);
        break;
      }
    }
    return false;
  });
  return game.text('Canvas/panelRespuesta/Panel/respuesta');
}

async function main() {
  const server = await serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/facedown.html`;
  const profile = mkdtempSync(join(tmpdir(), 'facedown-chromium-'));
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  const browser = await puppeteer.launch({
    executablePath, headless: true, args: chromiumArgs(profile), defaultViewport: PHONE,
  });
  const figures = {};
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(String(e)));
    const game = new Game(page, errors);

    figures.first_frame_ms = await game.open(url);
    await page.screenshot({ path: join(outDir, 'menu.png') });
    await game.tap('Canvas/topBar/coins/more');
    await game.tap('Canvas/panelRewarded/card/watch');
    await game.waitFor('the video\'s coins', async () => (await game.readInt('COINS')) === 2);
    const musicBefore = await game.readInt('MUSIC');
    await game.tap('Canvas/topBar/buttonMusic');
    await game.waitFor('the music switch', async () => (await game.readInt('MUSIC')) !== musicBefore);
    const music = await game.readInt('MUSIC');

    const answer = await playUntilFirstAnswer(game);
    if (!answer) throw new Error('the answer panel shows no answer');
    await sleep(500);
    await page.screenshot({ path: join(outDir, 'table.png') });

    await game.waitFor('the settings to reach the browser\'s storage', () => game.storageIdle());
    figures.reload_first_frame_ms = await game.open(url);
    const coins = await game.readInt('COINS');
    const musicAfter = await game.readInt('MUSIC');
    const label = await game.text('Canvas/topBar/coins/userCoins');
    if (coins !== 2 || musicAfter !== music || label !== `x${coins}`)
      throw new Error(`after the reload: COINS ${coins}, MUSIC ${musicAfter} (was ${music}), label "${label}"`);
    game.failOnErrors();
    writeFileSync(join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
    console.log(`browser test passed: first answer "${answer}", ${JSON.stringify(figures)}`);
  } catch (error) {
    const pages = await browser.pages();
    if (pages.length) await pages[pages.length - 1].screenshot({ path: join(outDir, 'failure.png') });
    throw error;
  } finally {
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`browser test failed: ${error.message}`);
  process.exit(1);
});
