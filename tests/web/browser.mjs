// Headless Chromium for the browser test and the page's measurements, and
// the page's game as they see it.
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

// Chromium from TANK_CHROMIUM, else the first on PATH.
export function findChromium() {
  if (process.env.TANK_CHROMIUM) return process.env.TANK_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* not this one */ }
  }
  throw new Error('no Chromium found: install chromium or set TANK_CHROMIUM');
}

export async function launch() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  // Chromium will not start as root with its sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: findChromium(), headless: true, args });
}

// The windows by the order the page made them, and their widths in pixels.
export const MAIN_WINDOW = 0;
export const RANKING_WINDOW = 1;
const WINDOW_WIDTHS = [657, 476];

// The game in a page: its state as the replay runner dumps it, and the
// page's clock under control, so a long game plays in moments.
export class Game {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push(String(error)));
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push(message.text());
    });
  }

  // The game answers between two pumps; page time goes on meanwhile, in
  // case it is waiting for something that takes time, such as storage.
  async state() {
    let answered = false;
    const state = this.page.evaluate(() => (window.tankBattle ? window.tankBattle.state() : null))
      .finally(() => { answered = true; });
    while (this.virtual && !answered) await this.advance(5);
    return state;
  }

  // Polls until `test` holds for the state (null while the game is not
  // running); fails after `ms` of page time.
  async until(test, what, ms = 10000, step = 50) {
    for (let waited = 0; waited <= ms; waited += step) {
      const state = await this.state();
      if (await test(state)) return state;
      await this.advance(step);
    }
    throw new Error(`timed out waiting for ${what}`);
  }

  // Real time until the clock is taken over, then page time on demand.
  async advance(ms) {
    if (!this.virtual) return new Promise((resolve) => setTimeout(resolve, ms));
    const expired = new Promise((resolve) => this.cdp.once('Emulation.virtualTimeBudgetExpired', resolve));
    await this.cdp.send('Emulation.setVirtualTimePolicy', { policy: 'advance', budget: ms });
    await expired;
  }

  // Page time goes on while the page loads anew.
  async reload() {
    let loaded = false;
    const reload = this.page.reload().finally(() => { loaded = true; });
    while (this.virtual && !loaded) await this.advance(20);
    await reload;
  }

  async takeClock() {
    this.cdp = await this.page.createCDPSession();
    this.virtual = true;
    await this.advance(1);
  }

  // A key held across one pass of the game's loop, which polls every 50 ms.
  async press(key) {
    await this.page.keyboard.down(key);
    await this.advance(70);
    await this.page.keyboard.up(key);
    await this.advance(40);
  }

  // The window's canvas on the page: MAIN_WINDOW or RANKING_WINDOW.
  async windowBox(window) {
    return this.page.evaluate((index) => {
      const canvas = document.querySelectorAll('canvas.window')[index];
      const rect = canvas.getBoundingClientRect();
      return { left: rect.left, top: rect.top, width: canvas.width, height: canvas.height, hidden: canvas.hidden };
    }, window);
  }

  // One move of a player who lines up with the nearest enemy and fires at
  // it: a step toward it, a turn to face it, or a shot.
  async attack(state) {
    const me = state.tanks[0];
    const enemies = state.tanks.filter((t) => t.row > 0 && t.on);
    if (!me.on || enemies.length === 0) return this.advance(200);
    const far = (t) => Math.min(Math.abs(t.x - me.x), Math.abs(t.y - me.y)) * 20 + Math.abs(t.x - me.x) + Math.abs(t.y - me.y);
    const enemy = enemies.reduce((a, b) => (far(b) < far(a) ? b : a));
    const dx = enemy.x - me.x, dy = enemy.y - me.y;
    const key = (x, y) => (x > 0 ? 'ArrowRight' : x < 0 ? 'ArrowLeft' : y > 0 ? 'ArrowDown' : 'ArrowUp');
    const facing = dx > 0 ? 'right' : dx < 0 ? 'left' : dy > 0 ? 'down' : 'up';
    if (dx === 0 || dy === 0) return this.press(me.facing === facing ? 'Space' : key(dx, dy));
    return this.press(Math.abs(dx) <= Math.abs(dy) ? key(dx, 0) : key(0, dy));
  }

  // Where a point of a window, in twips of its client area, is on the page.
  async pagePoint(window, x, y) {
    const box = await this.windowBox(window);
    const scale = box.width / WINDOW_WIDTHS[window];
    return { x: box.left + Math.round(x / 15) * scale + scale / 2, y: box.top + Math.round(y / 15) * scale + scale / 2 };
  }

  async click(window, x, y) {
    await this.clickAt(await this.pagePoint(window, x, y));
  }

  // Puppeteer's own click waits for animation frames, which stop with the clock.
  async clickElement(selector) {
    await this.clickAt(await this.page.$eval(selector, (element) => {
      const rect = element.getBoundingClientRect();
      return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
    }));
  }

  async clickAt(point) {
    await this.page.mouse.move(point.x, point.y);
    await this.page.mouse.down();
    await this.advance(20);
    await this.page.mouse.up();
    await this.advance(20);
  }
}
