// The browser edition played in headless Chromium with real key and mouse
// events: the title as the desktop draws it, the menu, a game played until
// it is lost, the name prompt, the ranking kept over a reload, a dragged
// window, and the end with "Play again".
// Usage: node browser_test.mjs SITE_FOLDER DESKTOP_TITLE_TOOL [SCREENSHOT_FOLDER]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PNG } from 'pngjs';
import { Game, MAIN_WINDOW, RANKING_WINDOW, launch } from './browser.mjs';
import { serve } from './static_server.mjs';

const [site, desktopTitle, shots] = process.argv.slice(2);
if (!site || !desktopTitle) {
  console.error('usage: node browser_test.mjs SITE_FOLDER DESKTOP_TITLE_TOOL [SCREENSHOT_FOLDER]');
  process.exit(2);
}
// Scale 2: the window fits three quarters of this viewport's height twice.
const VIEWPORT = { width: 1400, height: 1440 };
const SCALE = 2;
// Kana from the small font file, a kanji from the full font behind it.
const NAME = 'Tester テスト試';

const server = await serve(site);
const browser = await launch();
const work = mkdtempSync(join(tmpdir(), 'tank-battle-browser-'));
let step = '';
const passed = [];
async function check(what, body) {
  step = what;
  await body();
  passed.push(what);
  console.log(`ok - ${what}`);
}

try {
  const page = await browser.newPage();
  await page.setViewport(VIEWPORT);
  const game = new Game(page);
  const shot = async (name) => {
    if (shots) await page.screenshot({ path: join(shots, `${name}.png`) });
  };
  const titleShown = (s) => s && s.windows.MainFrm === 'shown' && s.banner.startsWith('GameStart');

  await check('the page has its title and favicon', async () => {
    await page.goto(server.url);
    assert.equal(await page.title(), 'Tank Battle');
    assert.ok(await page.$('link[rel="icon"][href="favicon.png"]'));
    await game.until(titleShown, 'the title screen');
    assert.ok(!server.sent.has('/fonts/ipagp.ttf'), 'the small font file is enough for the title');
  });

  await check('the title screen is the desktop drawing, pixel for pixel', async () => {
    const box = await game.windowBox(MAIN_WINDOW);
    assert.equal(box.width, 657 * SCALE);
    const desktop = join(work, 'desktop.png');
    execFileSync(desktopTitle, [String(SCALE), desktop]);
    const expected = PNG.sync.read(readFileSync(desktop));
    const actual = PNG.sync.read(await page.screenshot({ clip: { x: box.left, y: box.top, width: box.width, height: box.height } }));
    // The caption strip, the title picture and the tanks: pictures only,
    // clear of the rounded corners and the menu's text.
    let differing = 0;
    for (let y = 0; y < 300 * SCALE; ++y) {
      for (let x = 10 * SCALE; x < 647 * SCALE; ++x) {
        const i = (y * expected.width + x) * 4;
        const j = (y * actual.width + x) * 4;
        if (expected.data[i] !== actual.data[j] || expected.data[i + 1] !== actual.data[j + 1] ||
            expected.data[i + 2] !== actual.data[j + 2]) ++differing;
      }
    }
    if (differing && shots) writeFileSync(join(shots, 'title-page.png'), PNG.sync.write(actual));
    assert.equal(differing, 0, `${differing} pixels differ from the desktop's drawing`);
    await shot('title');
  });

  await check('the arrow keys move the menu cursor without scrolling the page', async () => {
    await game.takeClock();
    await game.press('ArrowDown');
    await game.until((s) => s?.menu_select === 1, 'the cursor on Ranking');
    await game.press('ArrowUp');
    await game.until((s) => s?.menu_select === 0, 'the cursor back on GameStart');
    assert.equal(await page.evaluate(() => window.scrollY), 0);
  });

  await check('the caption strip drags the window within the page', async () => {
    const before = await game.windowBox(MAIN_WINDOW);
    const from = await game.pagePoint(MAIN_WINDOW, 3000, 150);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await game.advance(20);
    await page.mouse.move(from.x - 40, from.y + 30, { steps: 4 });
    await game.advance(20);
    await page.mouse.up();
    await game.advance(20);
    const after = await game.windowBox(MAIN_WINDOW);
    assert.deepEqual([after.left - before.left, after.top - before.top], [-40, 30]);
  });

  await check('Space starts a game and fires', async () => {
    await game.press('Space');
    await game.until((s) => s?.stage === 1 && s.life === 3 && s.tanks[0].on && !s.banner, 'stage 1 in play', 5000, 100);
    await game.press('Space');
    await game.until((s) => s?.player_shots.some((shot) => shot.on), 'a shell of the player in flight', 500, 10);
  });

  await check('a game played to its end asks for the name', async () => {
    // Plays until the score ranks in, then waits for the enemies to win.
    let state = await game.state();
    let photographed = false;
    while (state.score < 700 && state.life > 0) {
      await game.attack(state);
      state = await game.state();
      if (!photographed && state.score >= 200 && !state.banner) {
        await shot('play');
        photographed = true;
      }
    }
    assert.ok(state.score >= 700, `the game was lost first, at ${state.score} points`);
    await game.until(() => page.evaluate(() => !!document.querySelector('dialog.input-box[open]')), 'the name prompt', 600000, 1000);
    const box = await page.evaluate(() => {
      const dialog = document.querySelector('dialog.input-box');
      const input = dialog.querySelector('input');
      return {
        caption: dialog.querySelector('.caption').textContent, prompt: dialog.querySelector('.prompt').textContent,
        value: input.value, selected: input.selectionStart === 0 && input.selectionEnd === input.value.length,
        focused: document.activeElement === input, buttons: [...dialog.querySelectorAll('button')].map((b) => b.textContent),
      };
    });
    assert.deepEqual(box, { caption: 'Rank In!', prompt: "What's your Name?", value: 'UnKnown', selected: true, focused: true, buttons: ['OK', 'Cancel'] });
    await shot('name-prompt');
  });

  let score;
  await check('the name typed shows in the ranking', async () => {
    await page.keyboard.type(NAME);
    await page.keyboard.press('Enter');
    const state = await game.until((s) => s?.windows.Dialog === 'shown', 'the ranking window');
    const entry = state.ranking.find((row) => row.name === NAME);
    assert.ok(entry, 'the name is in the ranking');
    score = entry.score;
    await game.until(() => server.sent.has('/fonts/ipagp.ttf'), 'the full font for the kanji', 5000);
    await game.advance(100);
    await shot('ranking');
  });

  await check('End in the ranking window ends the game and offers Play again', async () => {
    await game.click(RANKING_WINDOW, 4560 + 667, 5760 + 187);
    await game.until(() => page.evaluate(() => !document.getElementById('end-screen').hidden), 'Play again');
    assert.equal(await game.state(), null);
    assert.ok(await page.evaluate(() => document.querySelector('canvas.window').classList.contains('ended')));
    await shot('ended');
  });

  await check('the ranking is still there after a reload', async () => {
    await game.reload();
    await game.until(titleShown, 'the title screen after the reload');
    await game.press('ArrowDown');
    await game.press('Space');
    const state = await game.until((s) => s?.windows.Dialog === 'shown', 'the ranking from the title');
    assert.ok(state.ranking.some((row) => row.name === NAME && row.score === score), 'the name and score after the reload');
    await game.click(RANKING_WINDOW, 4560 + 667, 5760 + 187);  // Close
    await game.until((s) => s?.windows.Dialog === 'unloaded' && s.menu_select === 1, 'the title menu again');
  });

  await check('End in the title menu ends the game; Play again starts it anew', async () => {
    await game.press('ArrowDown');
    await game.press('Space');
    await game.until(() => page.evaluate(() => !document.getElementById('end-screen').hidden), 'Play again');
    await game.clickElement('#end-screen button');
    await game.until((s) => titleShown(s) && s.menu_select === 0, 'the title screen of a new run');
  });

  assert.deepEqual(game.errors, [], 'the page reported errors');
  console.log(`${passed.length} passed, 0 failed`);
} catch (error) {
  console.error(`not ok - ${step}\n${error.stack || error}`);
  console.log(`${passed.length} passed, 1 failed`);
  process.exitCode = 1;
} finally {
  await browser.close();
  await server.close();
  rmSync(work, { recursive: true, force: true });
}
