// The web build in Debian's chromium, as a phone would run it: the consent question on a first start,
// the tutorial game won by touch, its win kept across a reload and a start without a network; the
// shape on a desktop; fingers and leaving the page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PHONE, WAIT, coloursOnCanvas, eventually, launch, launchWithProfile, letTheSaveLand, nodeAt, playFirstRun, problemsOf, serve,
  site, tap, visibleRoots, waitForRoot } from './support.mjs';

let server, origin, browser;
const profile = mkdtempSync(join(tmpdir(), 'plinketo-profile-'));
// Each profile's browser is a process of its own, closed even when a test fails half-way.
const profileBrowsers = [];
const openProfile = async (device) => {
  const context = await launchWithProfile(profile, device);
  profileBrowsers.push(context);
  return context;
};

before(async () => {
  server = await serve();
  origin = server.origin;
  browser = await launch();
});

after(async () => {
  for (const context of profileBrowsers) await context.close();
  await browser?.close();
  await server?.close();
  rmSync(profile, { recursive: true, force: true });
});

// The photographs of the build, by address relative to the page.
const packagedPhotos = () => readFileSync(join(site, 'assets/manifest.txt'), 'utf8').split('\n')
  .filter((line) => line.startsWith('StreamingAssets/')).map((line) => 'assets/' + line);

// What the service worker keeps, by cache: the addresses, relative to the game's folder.
const kept = (page) => page.evaluate(async () => {
  const folder = (await navigator.serviceWorker.getRegistration()).scope;
  const out = {};
  for (const name of await caches.keys())
    out[name] = (await (await caches.open(name)).keys()).map((r) => r.url.slice(folder.length));
  return out;
});

test('a first start asks for consent, the tutorial game is won by touch, and its win is kept online and offline', { timeout: 60000 }, async () => {
  const context = await openProfile(PHONE);
  const page = context.pages()[0] || await context.newPage();
  const problems = problemsOf(page);

  await page.goto(origin + '/');
  await waitForRoot(page, 'RGPD');
  const relevant = await nodeAt(page, 'RGPD/Card/Relevant');
  assert.ok(relevant.visible && relevant.interactable, 'the consent button takes a touch');
  const state = await page.evaluate(() => window.plinketo.state());
  assert.deepEqual(state.canvas, [780, 1688], 'the canvas fills the phone at its pixel ratio');
  assert.ok((await coloursOnCanvas(page)) > 5, 'the consent screen is drawn');
  assert.equal(await page.evaluate(() => document.compatMode), 'CSS1Compat');

  // The tutorial's hand points at the odd picture; one touch on it wins the game.
  await playFirstRun(page);
  assert.ok(!(await visibleRoots(page)).includes('RGPD'), 'the consent screen is gone');
  // Three photographs fetched and decoded by the browser, on the interface's pictures and shapes.
  assert.ok((await page.evaluate(() => window.plinketo.textures())) >= 8);
  assert.equal((await nodeAt(page, 'Retry/Block/Card/Loose')).text, 'Congratulation', 'the end-of-level screen of a win');
  assert.equal((await nodeAt(page, 'BonusStrip/Card/BonusNumber')).text, 'X1', 'the tutorial\'s reward: one life');
  assert.ok((await coloursOnCanvas(page)) > 10, 'the end-of-level screen is drawn');

  // By now the service worker looks after the page, and chromium finds the game installable as an
  // app (manifest, icons, worker); the game's files are kept, and so are the three photographs of
  // the tutorial, even those fetched before the worker took over.
  await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: WAIT });
  const devtools = await context.newCDPSession(page);
  assert.deepEqual((await devtools.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  const manifest = await devtools.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  assert.equal(JSON.parse(manifest.data).display, 'standalone');
  const cached = await eventually(async () => {
    const now = await kept(page);
    const photos = Object.keys(now).find((name) => name.startsWith('plinketo-photos-'));
    return photos && now[photos].length >= 3 ? now : null;
  }, 'the tutorial\'s photographs kept');
  const shell = Object.keys(cached).find((name) => name.startsWith('plinketo-shell-'));
  const photos = Object.keys(cached).find((name) => name.startsWith('plinketo-photos-'));
  for (const file of ['index.html', 'plinketo.js', 'plinketo.wasm', 'assets/fonts/DejaVuSans.ttf', 'assets/ui/card_back.png'])
    assert.ok(cached[shell].includes(file), `${file} is kept`);
  const seen = cached[photos];
  assert.ok(seen.every((url) => url.startsWith('assets/StreamingAssets/')), 'only photographs in their cache');
  const unseen = packagedPhotos().find((url) => !seen.includes(url));

  // Saved to IndexedDB: a new start knows the consent and the tutorial, and opens the main menu.
  await letTheSaveLand(page);
  await page.reload();
  await waitForRoot(page, 'MainMenu');
  assert.ok(!(await visibleRoots(page)).includes('RGPD'), 'no consent question on a later start');
  assert.deepEqual(problems, []);
  await context.close();

  // Later, the same browser with no network at all: the game starts from what it kept, with the
  // player's progress, and the photographs seen before are still there.
  server.reachable = false;
  try {
    const offline = await openProfile(PHONE);
    await offline.setOffline(true);
    const again = offline.pages()[0] || await offline.newPage();
    const offlineProblems = problemsOf(again);
    await again.goto(origin + '/?lang=en');
    await waitForRoot(again, 'MainMenu');
    assert.ok((await coloursOnCanvas(again)) > 10, 'the main menu is drawn');
    assert.ok((await nodeAt(again, 'MainMenu/Modes/NormalBtn')).interactable, 'and takes a touch');
    assert.deepEqual(offlineProblems, []);
    const reads = await again.evaluate((urls) => Promise.all(urls.map((url) =>
      fetch(url).then((r) => r.ok, () => false))), [seen[0], unseen]);
    assert.deepEqual(reads, [true, false], 'a photograph seen before is read offline, one never seen is not');
    await offline.close();
  } finally {
    server.reachable = true;
  }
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
  const button = await nodeAt(page, 'RGPD/Card/Relevant');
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

test('a new build\'s service worker replaces the game\'s files and keeps the photographs seen', async () => {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(origin + '/');
  await tap(page, 'RGPD/Card/Relevant');
  await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: WAIT });
  const before = await eventually(async () => {
    const now = await kept(page);
    return Object.keys(now).some((name) => name.startsWith('plinketo-photos-') && now[name].length >= 3) ? now : null;
  }, 'the tutorial\'s photographs kept');
  const oldShell = Object.keys(before).find((name) => name.startsWith('plinketo-shell-'));

  // Another build: its files and so its shell's version differ; the photographs are the same. The
  // browser looks for a new worker a few seconds after it opens an address of the game; this test
  // asks at once, from an address that draws nothing: headless chromium here runs no such check
  // while a page draws every frame.
  const newShell = 'plinketo-shell-0123456789abcdef';
  server.edits['/sw.js'] = (text) => text.replace(/plinketo-shell-[0-9a-f]+/, newShell);
  try {
    await page.goto(origin + '/assets/manifest.txt');
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    const after = await eventually(async () => {
      const now = await kept(page);
      return now[newShell] && !now[oldShell] ? now : null;
    }, 'the new build\'s files kept and the old ones dropped');
    assert.deepEqual(Object.keys(after).sort(), [...Object.keys(before).filter((name) => name !== oldShell), newShell].sort());
    assert.ok(after[newShell].includes('plinketo.wasm'));
    await page.goto(origin + '/');
    await waitForRoot(page, 'RGPD');  // the game starts again from the new build's files
  } finally {
    delete server.edits['/sw.js'];
  }
  await context.close();
});
