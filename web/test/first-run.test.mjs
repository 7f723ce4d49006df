// The web build in Debian's chromium, as a phone would run it: the consent question on a first start,
// one touch on "Relevant" into the tutorial game, its win kept across a reload; the shape on a desktop; fingers and leaving the page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.env.PLINKETO_WEB_DIR || join(here, '../../out/web'));
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, locale: 'en-US' };
const WAIT = 15000;  // [ms] for anything the page does by itself

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
  '.jpg': 'image/jpeg', '.ttf': 'font/ttf', '.txt': 'text/plain' };

let server, origin, browser;

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no web build in ${site}: run tools/web-build.sh`);
  server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(site, path.endsWith('/') ? path + 'index.html' : path);
    if (!file.startsWith(site) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream' });
    createReadStream(file).pipe(response);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  origin = `http://127.0.0.1:${server.address().port}`;
  const executablePath = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  // Chromium's sandbox refuses to start as root; an ordinary user keeps it.
  browser = await chromium.launch({ executablePath, args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [] });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// The page's own report of the scene (window.plinketo, see js/plinketo-web.js).
const visibleRoots = (page) => page.evaluate(() => window.plinketo.state().roots.filter((r) => r.visible).map((r) => r.name));
const waitForRoot = (page, name) =>
  page.waitForFunction((n) => window.plinketo?.running && window.plinketo.state().roots.some((r) => r.name === n && r.visible), name, { timeout: WAIT });

// How many different colours a grid of points on the canvas shows: one for a blank canvas.
const coloursOnCanvas = (page) => page.evaluate(() => {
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

test('a first start asks for consent, one touch on Relevant opens the tutorial game, and its win is kept', async () => {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });

  await page.goto(origin + '/');
  await waitForRoot(page, 'RGPD');
  const relevant = await page.evaluate(() => window.plinketo.node('RGPD/Card/Relevant'));
  assert.ok(relevant.visible && relevant.interactable, 'the consent button takes a touch');
  const state = await page.evaluate(() => window.plinketo.state());
  assert.deepEqual(state.canvas, [780, 1688], 'the canvas fills the phone at its pixel ratio');
  assert.ok((await coloursOnCanvas(page)) > 5, 'the consent screen is drawn');
  assert.equal(await page.evaluate(() => document.compatMode), 'CSS1Compat');

  await page.touchscreen.tap(relevant.pageX, relevant.pageY);
  await waitForRoot(page, 'GamePlay');
  assert.ok(!(await visibleRoots(page)).includes('RGPD'), 'the consent screen is gone');

  // The tutorial's hand points at the odd picture once the photographs are revealed.
  const odd = await page.waitForFunction(() => {
    for (let i = 0; i < 3; ++i) {
      const hand = window.plinketo.node(`GamePlay/FourPics/${i}/Hand`);
      const card = window.plinketo.node(`GamePlay/FourPics/${i}`);
      if (hand.found && hand.visible && card.interactable) return card;
    }
    return null;
  }, null, { timeout: WAIT }).then((handle) => handle.jsonValue());
  // Three photographs fetched and decoded by the browser, on the interface's pictures and shapes.
  assert.ok((await page.evaluate(() => window.plinketo.textures())) >= 8);
  assert.ok((await coloursOnCanvas(page)) > 10, 'the game is drawn');

  await page.touchscreen.tap(odd.pageX, odd.pageY);
  await waitForRoot(page, 'Retry');  // the tutorial game is won, and the progress saved

  // Saved to IndexedDB: a new start knows the consent and the tutorial, and opens the main menu.
  await page.waitForTimeout(300);
  await page.reload();
  await waitForRoot(page, 'MainMenu');
  assert.ok(!(await visibleRoots(page)).includes('RGPD'), 'no consent question on a later start');
  assert.deepEqual(problems, []);
  await context.close();
});

test('the page keeps the game upright and whole on a wide desktop window', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await page.goto(origin + '/?lang=fr');
  await waitForRoot(page, 'RGPD');
  const box = await page.evaluate(() => {
    const r = document.getElementById('game').getBoundingClientRect();
    return { width: r.width, height: r.height, left: r.left };
  });
  assert.equal(box.height, 720);
  assert.equal(box.width, 405, 'the game keeps its 9:16 shape');
  assert.equal(box.left, (1280 - 405) / 2, 'centred');
  const button = await page.evaluate(() => window.plinketo.node('RGPD/Card/Relevant'));
  assert.ok(button.pageX > box.left && button.pageX < box.left + box.width);
  await context.close();
});

test('two fingers are two pointers, and reminders wait only while the page is out of sight', async () => {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(origin + '/');
  await waitForRoot(page, 'RGPD');
  const touch = await context.newCDPSession(page);
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 100, y: 100, id: 1 }, { x: 300, y: 700, id: 2 }] });
  await page.waitForFunction(() => window.plinketo.state().pointers === 2, null, { timeout: WAIT });
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForFunction(() => window.plinketo.state().pointers === 0, null, { timeout: WAIT });

  // The browser says the page is hidden, then shown again, as when the player switches apps.
  const showPage = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await showPage(true);
  assert.ok((await page.evaluate(() => window.plinketo.reminders())) > 0, 'reminders set on leaving');
  await showPage(false);
  assert.equal(await page.evaluate(() => window.plinketo.reminders()), 0, 'withdrawn on return');
  await context.close();
});
