// Takes the README's picture of the browser edition: the page in play, with
// a few enemies about and a shell in flight.
// Usage: node screenshot.mjs SITE_FOLDER OUT.png
import { Game, launch } from './browser.mjs';
import { serve } from './static_server.mjs';

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node screenshot.mjs SITE_FOLDER OUT.png');
  process.exit(2);
}
const server = await serve(site);
const browser = await launch();
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 760, height: 720 });
  const game = new Game(page);
  await page.goto(server.url);
  await game.until((s) => s?.windows.MainFrm === 'shown', 'the title screen');
  await game.takeClock();
  await game.press('Space');
  const busy = (s) => s.score >= 240 && !s.banner && s.tanks.filter((t) => t.row > 0 && t.on).length >= 4 &&
    s.player_shots.some((shot) => shot.on);
  for (let state = await game.state(); !busy(state); state = await game.state()) {
    if (state.life === 0) throw new Error('the game was lost before the picture');
    await game.attack(state);
  }
  await page.screenshot({ path: out });
} finally {
  await browser.close();
  await server.close();
}
