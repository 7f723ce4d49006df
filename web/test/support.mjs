// What the browser tests share: a server for the web build, Debian's chromium, devices, and the page's report through window.plinketo.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
export const site = resolve(process.env.PLINKETO_WEB_DIR || join(here, '../../out/web'));
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, locale: 'en-US' };
export const TABLET = { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, locale: 'en-US' };
export const WAIT = 45000;  // [ms] for anything the page does by itself; a loaded machine is slow to update a worker

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
  '.jpg': 'image/jpeg', '.ttf': 'font/ttf', '.txt': 'text/plain', '.webmanifest': 'application/manifest+json' };

// The build's folder over http on this machine. `reachable = false` drops every connection, as a
// network that is gone would: the browser's offline switch does not reach a service worker's own
// fetches, so a test of offline play must not find the server either.
export async function serve() {
  assert.ok(existsSync(join(site, 'index.html')), `no web build in ${site}: run tools/web-build.sh`);
  const server = createServer((request, response) => {
    if (!served.reachable) {
      request.socket.destroy();
      return;
    }
    served.requests.push(request.url);
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(site, path.endsWith('/') ? path + 'index.html' : path);
    if (!file.startsWith(site) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    // Something else in the place of every photograph, as a hotel's sign-in page.
    if (served.photosAnswer && path.startsWith('/assets/StreamingAssets/')) {
      const { type, body } = served.photosAnswer;
      response.writeHead(200, { 'Content-Type': type, 'Content-Length': Buffer.byteLength(body) }).end(body);
      return;
    }
    const edit = served.edits[path];
    const body = edit ? Buffer.from(edit(readFileSync(file, 'utf8'))) : null;
    // With its length, as any ordinary server sends a file.
    response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Content-Length': body ? body.length : statSync(file).size });
    if (body) response.end(body);
    else createReadStream(file).pipe(response);
  });
  // `edits`: address → a change to the file's text, as another build would serve it. `photosAnswer`:
  // { type, body } the server gives for every photograph while it is set.
  const served = { reachable: true, requests: [], edits: {}, photosAnswer: null, close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }) };
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  served.origin = `http://127.0.0.1:${server.address().port}`;
  return served;
}

const executablePath = () => process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
// Chromium's sandbox refuses to start as root; an ordinary user keeps it.
const args = () => (process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []);
export const launch = () => chromium.launch({ executablePath: executablePath(), args: args() });
// A browser with a profile on disk, as a player's: what one start leaves (service worker, caches,
// IndexedDB) the next start in the same folder finds.
export const launchWithProfile = (folder, device) =>
  chromium.launchPersistentContext(folder, { ...device, executablePath: executablePath(), args: args() });

// Page errors and console errors, to be none at the end of a test.
export function problemsOf(page) {
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
  return problems;
}

// The page's own report of the scene (window.plinketo, see src/backends/web/js/plinketo-web.js).
export const visibleRoots = (page) =>
  page.evaluate(() => window.plinketo.state().roots.filter((r) => r.visible).map((r) => r.name));
export const waitForRoot = (page, name) =>
  page.waitForFunction((n) => window.plinketo?.running && window.plinketo.state().roots.some((r) => r.name === n && r.visible),
    name, { timeout: WAIT });
export const nodeAt = (page, path) => page.evaluate((p) => window.plinketo.node(p), path);
// Waits until the node shows and takes a touch, and gives it.
export const waitForTouchable = (page, path) =>
  page.waitForFunction((p) => {
    const node = window.plinketo?.running && window.plinketo.node(p);
    return node && node.found && node.visible && node.interactable ? node : null;
  }, path, { timeout: WAIT }).then((handle) => handle.jsonValue());
export const tap = async (page, path) => {
  const node = await waitForTouchable(page, path);
  await page.touchscreen.tap(node.pageX, node.pageY);
};

// Asks `check` again until it gives something other than false, null or undefined (page.waitForFunction
// would take the promise of an asynchronous check for its answer).
export async function eventually(check, what) {
  const until = Date.now() + WAIT;
  for (;;) {
    const answer = await check();
    if (answer !== false && answer !== null && answer !== undefined) return answer;
    if (Date.now() > until) assert.fail(`still not so after ${WAIT} ms: ${what}`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

// How many different colours a grid of points on the canvas shows: one for a blank canvas.
export const coloursOnCanvas = (page) => page.evaluate(() => {
  const game = document.getElementById('game');
  const copy = document.createElement('canvas');
  copy.width = game.width;
  copy.height = game.height;
  const c = copy.getContext('2d');
  c.drawImage(game, 0, 0);
  const seen = new Set();
  for (let y = 0.05; y < 1; y += 0.05)
    for (let x = 0.05; x < 1; x += 0.05) seen.add(c.getImageData(Math.floor(x * game.width), Math.floor(y * game.height), 1, 1).data.join());
  return seen.size;
});

// A first start played as a new player would: "Relevant" on the consent question, then the one
// touch on the odd picture the tutorial's hand points at, which wins the tutorial game. Ends on the
// end-of-level screen; gives the odd picture.
export async function playFirstRun(page) {
  await waitForRoot(page, 'RGPD');
  await tap(page, 'RGPD/Card/Relevant');
  await waitForRoot(page, 'GamePlay');
  const odd = await tutorialOdd(page);
  await page.touchscreen.tap(odd.pageX, odd.pageY);
  await waitForRoot(page, 'Retry');
  return odd;
}

// The odd picture of the tutorial game, once its hand points at it and the pictures take a touch.
export const tutorialOdd = (page) => page.waitForFunction(() => {
  for (let i = 0; i < 3; ++i) {
    const hand = window.plinketo.node(`GamePlay/FourPics/${i}/Hand`);
    const card = window.plinketo.node(`GamePlay/FourPics/${i}`);
    if (hand.found && hand.visible && card.interactable) return card;
  }
  return null;
}, null, { timeout: WAIT }).then((handle) => handle.jsonValue());

// The progress is written to IndexedDB just after a save; a reload sooner could find the old one.
export const letTheSaveLand = (page) => page.waitForTimeout(300);
