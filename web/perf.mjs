// Start-up and size figures of the web build in headless chromium (npm run perf [-- RUNS]); docs/PERFORMANCE-web.md keeps them.
// Times come from the page's own timeline: navigation starts at 0, the page marks "plinketo-runtime"
// and "plinketo-first-frame" (js/plinketo-web.js), and a watcher notes the first frame after which a
// button takes a touch. Never part of the tests: the figures depend on the machine and its load.
import { readFileSync } from 'node:fs';
import { cpus, loadavg } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { PHONE, launch, letTheSaveLand, serve, site, tap, tutorialOdd, waitForRoot } from './test/support.mjs';

const RUNS = Number(process.argv[2] || 9);
const TOUCHABLE = { consent: 'RGPD/Card/Relevant', level: 'GamePlay/FourPics/0', menu: 'MainMenu/Modes/NormalBtn' };

// Runs before the page's own scripts: after each animation frame, once its drawing is done, notes
// which of the watched buttons now take a touch.
function watch(paths) {
  const seen = {};
  window.plinketoTouchable = seen;
  function check() {
    const game = window.plinketo;
    if (game && game.running)
      for (const [name, path] of Object.entries(paths)) {
        if (name in seen) continue;
        const node = game.node(path);
        if (node.found && node.visible && node.interactable) seen[name] = performance.now();
      }
    if (Object.keys(seen).length < Object.keys(paths).length) requestAnimationFrame(() => setTimeout(check, 0));
  }
  requestAnimationFrame(() => setTimeout(check, 0));
}

const timeline = (page) => page.evaluate(() => ({
  runtime: performance.getEntriesByName('plinketo-runtime')[0]?.startTime,
  frame: performance.getEntriesByName('plinketo-first-frame')[0]?.startTime,
  touchable: window.plinketoTouchable,
}));
const waitForTouchable = (page, name) =>
  page.waitForFunction((n) => window.plinketoTouchable && n in window.plinketoTouchable, name, { timeout: 15000 });

// A first visit over a slower link, as the browser's network emulation makes it: 20 Mbit/s down,
// 5 up, 40 ms there and back; no compression, as the test server sends none.
const LINK = { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 5e6 / 8 };
const SLOW_RUNS = Math.max(1, Math.ceil(RUNS / 3));

const server = await serve();
const browser = await launch();
const runs = { first: [], later: [], slow: [] };
try {
  for (let run = 0; run < SLOW_RUNS; ++run) {
    const context = await browser.newContext(PHONE);
    await context.addInitScript(watch, TOUCHABLE);
    const page = await context.newPage();
    const network = await context.newCDPSession(page);
    await network.send('Network.enable');
    await network.send('Network.emulateNetworkConditions', LINK);
    await page.goto(server.origin + '/');
    await waitForTouchable(page, 'consent');
    const slow = await timeline(page);
    runs.slow.push({ runtime: slow.runtime, frame: slow.frame, consent: slow.touchable.consent });
    await context.close();
  }
  for (let run = 0; run < RUNS; ++run) {
    const context = await browser.newContext(PHONE);
    await context.addInitScript(watch, TOUCHABLE);
    const page = await context.newPage();

    // A first visit: nothing kept yet, everything from the server on this machine. The consent is
    // answered as soon as it can be.
    await page.goto(server.origin + '/');
    await waitForTouchable(page, 'consent');
    const touched = await page.evaluate(() => performance.now());
    await tap(page, TOUCHABLE.consent);
    await waitForTouchable(page, 'level');
    const first = await timeline(page);
    runs.first.push({ runtime: first.runtime, frame: first.frame, consent: first.touchable.consent,
      level: first.touchable.level, fromTouch: first.touchable.level - touched });

    // A later start, once the tutorial is won: the loading screen, then the main menu, from what the
    // service worker kept.
    const odd = await tutorialOdd(page);
    await page.touchscreen.tap(odd.pageX, odd.pageY);
    await waitForRoot(page, 'Retry');
    await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 15000 });
    await letTheSaveLand(page);
    await page.reload();
    await waitForTouchable(page, 'menu');
    const later = await timeline(page);
    runs.later.push({ runtime: later.runtime, frame: later.frame, menu: later.touchable.menu });
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const ms = (value) => `${Math.round(value)} ms`;
const figure = (list, key) => `${ms(median(list.map((r) => r[key])))} (slowest ${ms(Math.max(...list.map((r) => r[key])))})`;
const size = (file) => {
  const bytes = readFileSync(join(site, file));
  return { raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
};
// Sizes in kB and MB of 1000 and 1 000 000 bytes, as a download is counted.
const kb = (bytes) => `${Math.round(bytes / 1000)} kB`;
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const wasm = size('plinketo.wasm'), js = size('plinketo.js');
// The game's shell, as the service worker lists it: what a first visit stores for offline play.
const shell = readFileSync(join(site, 'sw.js'), 'utf8').match(/SHELL_FILES = \[([^\]]*)\]/)[1]
  .match(/'[^']+'/g).map((file) => size(file.slice(1, -1)).raw).reduce((a, b) => a + b, 0);

console.log(`Machine: ${cpus().length} × ${cpus()[0].model.trim()}, load average ${loadavg().map((l) => l.toFixed(1)).join(' ')}; ${RUNS} runs`);
console.log('| figure | measured |');
console.log('|---|---|');
console.log(`| plinketo.wasm, raw (gzip -9) | ${mb(wasm.raw)} (${kb(wasm.gzip)}) |`);
console.log(`| plinketo.js, raw (gzip -9) | ${kb(js.raw)} (${kb(js.gzip)}) |`);
console.log(`| code together, raw (gzip -9) | ${mb(wasm.raw + js.raw)} (${kb(wasm.gzip + js.gzip)}) |`);
console.log(`| the shell the service worker keeps at install (raw) | ${mb(shell)} |`);
console.log(`| first visit: runtime ready (median; slowest) | ${figure(runs.first, 'runtime')} |`);
console.log(`| first visit: first frame drawn | ${figure(runs.first, 'frame')} |`);
console.log(`| first visit: the consent question takes a touch | ${figure(runs.first, 'consent')} |`);
console.log(`| first visit: the tutorial level takes a touch (consent answered at once) | ${figure(runs.first, 'level')} |`);
console.log(`| of which from the touch on "Relevant" | ${figure(runs.first, 'fromTouch')} |`);
console.log(`| first visit over 20 Mbit/s and 40 ms (${SLOW_RUNS} runs): runtime ready | ${figure(runs.slow, 'runtime')} |`);
console.log(`| first visit over 20 Mbit/s and 40 ms: first frame drawn | ${figure(runs.slow, 'frame')} |`);
console.log(`| later start (service worker): runtime ready | ${figure(runs.later, 'runtime')} |`);
console.log(`| later start (service worker): first frame drawn | ${figure(runs.later, 'frame')} |`);
console.log(`| later start (service worker): the main menu takes a touch | ${figure(runs.later, 'menu')} |`);
