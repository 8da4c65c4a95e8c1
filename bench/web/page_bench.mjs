// The browser edition measured in headless Chromium, served from 127.0.0.1:
// how soon the title is drawn after navigation, what the page loads, what
// the page's main thread does on the title between input events, and how
// busy it is in play. Prints one table.
// Usage: node page_bench.mjs SITE_FOLDER [LOADS] [IDLE_SECONDS] [PLAY_SECONDS]
import { Game, launch } from '../../tests/web/browser.mjs';
import { serve } from '../../tests/web/static_server.mjs';

const [site, loads = '5', idleSeconds = '5', playSeconds = '20'] = process.argv.slice(2);
if (!site) {
  console.error('usage: node page_bench.mjs SITE_FOLDER [LOADS] [IDLE_SECONDS] [PLAY_SECONDS]');
  process.exit(2);
}
const VIEWPORT = { width: 1280, height: 1024 };
const CATEGORIES = ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline'];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The page's own main thread in a trace, and what ran on it.
function mainThread(trace) {
  const events = JSON.parse(Buffer.from(trace).toString('utf8')).traceEvents;
  const threads = events.filter((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain');
  const count = (t) => events.filter((e) => e.pid === t.pid && e.tid === t.tid).length;
  const main = threads.reduce((a, b) => (count(b) > count(a) ? b : a));
  return events.filter((e) => e.pid === main.pid && e.tid === main.tid);
}

function work(inside) {
  const tasks = inside.filter((e) => e.name === 'RunTask' && e.ph === 'X');
  return {
    tasks: tasks.length,
    busyMs: tasks.reduce((sum, e) => sum + (e.dur || 0), 0) / 1000,
    timers: inside.filter((e) => e.name === 'TimerFire').length,
    frames: inside.filter((e) => e.name === 'FireAnimationFrame').length,
  };
}

const server = await serve(site);
const browser = await launch();
const rows = [];
try {
  // Ready: from navigation to the first frame of the title, cold, each in a fresh page.
  const ready = [];
  let bytes = 0;
  let files = [];
  for (let n = 0; n < Number(loads); ++n) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(VIEWPORT);
    await page.setCacheEnabled(false);
    server.sent.clear();
    await page.goto(server.url);
    const game = new Game(page);
    await game.until((s) => s?.windows.MainFrm === 'shown', 'the title screen');
    ready.push(await page.evaluate(() => performance.getEntriesByName('tank-battle first frame')[0].startTime));
    await sleep(500);  // anything loaded late still counts
    files = [...server.sent.entries()];
    bytes = files.reduce((sum, [, size]) => sum + size, 0);
    await context.close();
  }
  rows.push(['page ready (title drawn) after navigation, median / max', `${median(ready).toFixed(0)} / ${Math.max(...ready).toFixed(0)} ms`, '<= 1000 ms']);
  rows.push(['everything the page loads, as served', `${(bytes / 1e6).toFixed(2)} MB in ${files.length} files`, '<= 3 MB']);
  const largest = files.sort((a, b) => b[1] - a[1]).slice(0, 3).map(([path, size]) => `${path.replace(/^\//, '')} ${(size / 1e3).toFixed(0)} kB`);
  rows.push(['  largest', largest.join(', '), '']);

  const page = await browser.newPage();
  await page.setViewport(VIEWPORT);
  const game = new Game(page);
  await page.goto(server.url);
  await game.until((s) => s?.windows.MainFrm === 'shown', 'the title screen');
  await sleep(1000);

  // Idle on the title: nothing but what the trace itself brings.
  await page.tracing.start({ categories: CATEGORIES });
  await sleep(Number(idleSeconds) * 1000);
  const idle = work(mainThread(await page.tracing.stop()));
  rows.push([`title, ${idleSeconds} s without input: timers fired / animation frames`, `${idle.timers} / ${idle.frames}`, '0 / 0']);
  rows.push(['  main-thread tasks, busy', `${idle.tasks} tasks, ${idle.busyMs.toFixed(1)} ms`, '']);

  // In play: an arrow key or Space every 0.4 to 0.9 s, each held 80 ms.
  await page.keyboard.press('Space');
  await sleep(2500);  // the stage banner
  await page.tracing.start({ categories: CATEGORIES });
  const started = Date.now();
  const keys = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Space'];
  let presses = 0;
  while (Date.now() - started < Number(playSeconds) * 1000) {
    const key = keys[Math.floor(Math.random() * keys.length)];
    await page.keyboard.down(key);
    await sleep(80);
    await page.keyboard.up(key);
    ++presses;
    await sleep(400 + Math.random() * 500);
  }
  const wall = Date.now() - started;
  const play = work(mainThread(await page.tracing.stop()));
  const state = await game.state();
  rows.push([`in play, ${playSeconds} s with ${presses} key presses: main thread busy`, `${(100 * play.busyMs / wall).toFixed(2)} % (${play.busyMs.toFixed(0)} ms in ${play.tasks} tasks)`, '<= 5 %']);
  rows.push(['  the game then', state ? `stage ${state.stage}, score ${state.score}, lives ${state.life}` : 'over', '']);
} finally {
  await browser.close();
  await server.close();
}
const widths = [0, 1, 2].map((c) => Math.max(...rows.map((r) => r[c].length), ['measure', 'browser', 'target'][c].length));
const line = (r) => r.map((cell, c) => cell.padEnd(widths[c])).join('   ').trimEnd();
console.log(line(['measure', 'browser', 'target']));
for (const row of rows) console.log(line(row));
