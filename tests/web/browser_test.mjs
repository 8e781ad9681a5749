// Plays the web build in headless Chromium emulating a phone: the menu's first frame, a coin
// video, the music switch and the back button, one player and start, a character, the coin toss, the first
// question answered, then a reload that must keep the coins and the switch. Fails on any error
// in the browser's console. Touches go through the browser's own touch events, so the game's
// hit-testing decides what they press.
//
// Usage: node browser_test.mjs PAGE_DIR OUT_DIR   (OUT_DIR receives the menu, answer and table
// screenshots and the times seen)
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { openGame, openPhoneBrowser, sleep, startOnePlayerMatch } from './phone_browser.mjs';

const [pageDir, outDir] = process.argv.slice(2);
if (!pageDir || !outDir) {
  console.error('usage: node browser_test.mjs PAGE_DIR OUT_DIR');
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });

async function playUntilFirstAnswer(game) {
  await startOnePlayerMatch(game);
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
  const { browser, url, close } = await openPhoneBrowser(pageDir);
  const figures = {};
  try {
    const game = await openGame(browser);
    const { page } = game;

    figures.first_frame_ms = await game.open(url);
    await page.screenshot({ path: join(outDir, 'menu.png') });
    await game.tap('Canvas/topBar/coins/more');
    await game.tap('Canvas/panelRewarded/card/watch');
    await game.waitFor('the video\'s coins', async () => (await game.readInt('COINS')) === 2);
    const musicBefore = await game.readInt('MUSIC');
    await game.tap('Canvas/topBar/buttonMusic');
    await game.waitFor('the music switch', async () => (await game.readInt('MUSIC')) !== musicBefore);
    const music = await game.readInt('MUSIC');
    // The browser's back button asks before leaving, as Escape does; cancelling stays.
    await page.evaluate(() => history.back());
    await game.tap('Canvas/panelConfirmExit/card/cancel');
    await game.waitFor('the exit question to close',
      async () => !(await game.where('Canvas/panelConfirmExit/card/cancel')));

    const answer = await playUntilFirstAnswer(game);
    if (!answer) throw new Error('the answer panel shows no answer');
    await sleep(500);
    await page.screenshot({ path: join(outDir, 'answer.png') });
    await game.tap('Canvas/panelRespuesta/Panel/ok');
    await game.waitFor('the answer to close', async () => !(await game.where('Canvas/panelRespuesta/Panel/ok')));
    await sleep(1500);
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
    await close();
  }
}

main().catch((error) => {
  console.error(`browser test failed: ${error.message}`);
  process.exit(1);
});
