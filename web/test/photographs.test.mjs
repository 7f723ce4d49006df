// Photographs on a network that answers them with its own page: the service worker keeps none of
// those pages, and the real photographs show and are kept once the server answers properly. Tiny
// files claiming huge pictures are refused before the browser decodes them.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PHONE, WAIT, eventually, launch, launchWithProfile, serve, site, tap, tutorialOdd, waitForRoot } from './support.mjs';

let server, context;
const profile = mkdtempSync(join(tmpdir(), 'plinketo-profile-'));
const SIGN_IN = { type: 'text/html', body: '<!DOCTYPE html><html><body><form>Sign in to use this network</form></body></html>' };

before(async () => {
  server = await serve();
});

after(async () => {
  await context?.close();
  await server?.close();
  rmSync(profile, { recursive: true, force: true });
});

const packagedPhotos = () => readFileSync(join(site, 'assets/manifest.txt'), 'utf8').split('\n')
  .filter((line) => line.startsWith('StreamingAssets/')).map((line) => 'assets/' + line);

// The photographs' cache: each address relative to the game's folder, with its type and length.
const keptPhotos = (page) => page.evaluate(async () => {
  const folder = (await navigator.serviceWorker.getRegistration()).scope;
  const name = (await caches.keys()).find((n) => n.startsWith('plinketo-photos-'));
  if (!name) return [];
  const cache = await caches.open(name);
  return Promise.all((await cache.keys()).map(async (request) => {
    const response = await cache.match(request);
    return { url: request.url.slice(folder.length), type: response.headers.get('Content-Type'),
      length: (await response.arrayBuffer()).byteLength };
  }));
});

// The page's warnings and errors, to read what the game said of its pictures.
function consoleOf(page) {
  const lines = [];
  page.on('pageerror', (error) => lines.push('error: ' + error.message));
  page.on('console', (message) => { if (message.type() === 'warning' || message.type() === 'error') lines.push(message.text()); });
  return lines;
}

// Past the consent question (when it is asked) to the tutorial's pictures.
async function toTheTutorial(page) {
  await page.waitForFunction(() => window.plinketo?.running &&
    window.plinketo.state().roots.some((r) => r.visible && (r.name === 'RGPD' || r.name === 'GamePlay')), null, { timeout: WAIT });
  const roots = (await page.evaluate(() => window.plinketo.state())).roots.filter((r) => r.visible).map((r) => r.name);
  if (roots.includes('RGPD')) await tap(page, 'RGPD/Card/Relevant');
  await waitForRoot(page, 'GamePlay');
}

test('a sign-in page in the photographs\' place is never kept, and the photographs come right afterwards', { timeout: 90000 }, async () => {
  context = await launchWithProfile(profile, PHONE);
  const page = context.pages()[0] || await context.newPage();
  const lines = consoleOf(page);

  server.photosAnswer = SIGN_IN;
  await page.goto(server.origin + '/');
  await toTheTutorial(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: WAIT });
  // The game asked for its photographs and got the page instead: it said so, and nothing got past the header check.
  await eventually(() => lines.some((line) => line.includes('not a JPEG or PNG whose size can be read')), 'the page is refused');
  assert.ok(!lines.some((line) => line.startsWith('error:')), lines.join('\n'));
  // Through the worker now, with and without a query; the worker also went over those the page
  // fetched before it took over.
  const photos = packagedPhotos();
  const answers = await page.evaluate((urls) => Promise.all(urls.map((url) =>
    fetch(url).then((r) => r.headers.get('Content-Type')))), [photos[0], photos[0] + '?v=2', photos[1]]);
  assert.deepEqual(answers, ['text/html', 'text/html', 'text/html']);
  await page.waitForTimeout(1000);
  assert.deepEqual(await keptPhotos(page), [], 'no sign-in page kept as a photograph');

  // The network answers properly again: the next start shows the photographs and keeps them.
  server.photosAnswer = null;
  lines.length = 0;
  await page.reload();
  await toTheTutorial(page);
  const odd = await tutorialOdd(page);
  await page.touchscreen.tap(odd.pageX, odd.pageY);
  await waitForRoot(page, 'Retry');
  assert.ok(!lines.some((line) => /decode|refused|not a JPEG/.test(line)), lines.join('\n'));
  const kept = await eventually(async () => {
    const now = await keptPhotos(page);
    return now.length >= 3 ? now : null;
  }, 'the tutorial\'s photographs kept');
  for (const photo of kept) {
    assert.ok(photos.includes(photo.url), `${photo.url} is a photograph, kept without a query`);
    assert.equal(photo.type, 'image/jpeg', photo.url);
    assert.equal(photo.length, statSync(join(site, photo.url)).size, photo.url);
  }
  // Kept once for all its addresses: a query does not reach the server.
  const asked = server.requests.length;
  const type = await page.evaluate((url) => fetch(url + '?v=3').then((r) => r.headers.get('Content-Type')), kept[0].url);
  assert.equal(type, 'image/jpeg');
  assert.equal(server.requests.length, asked, 'served from the cache');
});

// A baseline JPEG's header up to its scan, with no scan data, claiming `width` x `height`.
function jpegHeader(width, height) {
  const sized = (n) => [n >> 8, n & 0xFF];
  return Buffer.from([0xFF, 0xD8, 0xFF, 0xDB, ...sized(67), 0, ...new Array(64).fill(1),
    0xFF, 0xC0, ...sized(11), 8, ...sized(height), ...sized(width), 1, 1, 0x11, 0,
    0xFF, 0xDA, ...sized(8), 1, 1, 0, 0, 63, 0, 0xFF, 0xD9]);
}

test('photographs claiming 8192 x 8192 or 12000 x 12000 pixels are refused, and the game goes on', { timeout: 60000 }, async (t) => {
  const browser = await launch();
  t.after(() => browser.close());
  for (const side of [8192, 12000]) {
    const page = await (await browser.newContext({ ...PHONE, serviceWorkers: 'block' })).newPage();
    const lines = consoleOf(page);
    server.photosAnswer = { type: 'image/jpeg', body: jpegHeader(side, side) };
    try {
      await page.goto(server.origin + '/');
      await toTheTutorial(page);
      await eventually(() => lines.some((line) => line.includes(`a picture of ${side} x ${side} is larger than 4 megapixels`)),
        `the ${side} x ${side} pictures refused`);
      assert.ok(!lines.some((line) => line.startsWith('error:') || /memory|abort/i.test(line)), lines.join('\n'));
      assert.ok(await page.evaluate(() => window.plinketo.running && window.plinketo.state().frames > 0), 'the game runs on');
    } finally {
      server.photosAnswer = null;
      await page.context().close();
    }
  }
});
