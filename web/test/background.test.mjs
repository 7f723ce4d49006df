// The page out of sight in Debian's chromium: a level's clock waits for the player, and an option
// changed on a panel left open is kept when the browser ends the hidden page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PHONE, eventually, launch, launchWithProfile, letTheSaveLand, nodeAt, playFirstRun, problemsOf, serve, tap,
  waitForRoot, waitForTouchable } from './support.mjs';

let server, browser;
const profile = mkdtempSync(join(tmpdir(), 'plinketo-profile-'));
let profileBrowser = null;

before(async () => {
  server = await serve();
  browser = await launch();
});

after(async () => {
  await profileBrowser?.close();
  await browser?.close();
  await server?.close();
  rmSync(profile, { recursive: true, force: true });
});

// The browser says the page is hidden or shown again, as when the player switches tabs or apps. The
// page goes on getting animation frames, as a throttled hidden tab does now and then.
const showPage = (page, shown) => page.evaluate((s) => {
  Object.defineProperty(document, 'hidden', { value: !s, configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
}, shown);

// Past the tutorial, on the main menu.
async function toTheMenu(page) {
  await page.goto(server.origin + '/');
  await playFirstRun(page);
  await letTheSaveLand(page);
  await page.reload();
  await waitForRoot(page, 'MainMenu');
}

test('a hidden page\'s level clock stands still, and goes on from there once the page is back', { timeout: 60000 }, async () => {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const problems = problemsOf(page);
  await toTheMenu(page);
  await tap(page, 'MainMenu/Modes/NormalBtn');
  await tap(page, 'MainMenu/Lower/Line1/SuddenDeath');
  await waitForTouchable(page, 'GamePlay/FourPics/0');
  // The bar's centre moves left as its right edge does.
  const clock = async () => (await nodeAt(page, 'GamePlay/Track/TimeBar')).x;
  const start = await clock();
  await eventually(async () => (await clock()) < start, 'the clock runs');

  await showPage(page, false);
  const left = await clock();
  const frames = (await page.evaluate(() => window.plinketo.state())).frames;
  await page.waitForTimeout(1500);
  assert.equal(await clock(), left, 'not a step while hidden');
  assert.equal((await page.evaluate(() => window.plinketo.state())).frames, frames, 'nor a frame');

  await showPage(page, true);
  await eventually(async () => (await clock()) < left, 'the clock runs again');
  assert.ok((await nodeAt(page, 'GamePlay/FourPics/0')).interactable, 'on the level the player left');
  assert.ok(!(await nodeAt(page, 'GamePlay/Loose')).visible);
  assert.deepEqual(problems, []);
  await context.close();
});

test('an option changed on the open panel is kept when the browser ends the hidden page', { timeout: 60000 }, async () => {
  profileBrowser = await launchWithProfile(profile, PHONE);
  let page = profileBrowser.pages()[0] || await profileBrowser.newPage();
  await toTheMenu(page);
  await tap(page, 'MainMenu/LeftMenu/Option');
  await waitForRoot(page, 'Options');
  assert.equal((await nodeAt(page, 'Options/Card/Music/Switch')).sprite, 'ui/switch_off');
  await tap(page, 'Options/Card/Music');
  await eventually(async () => (await nodeAt(page, 'Options/Card/Music/Switch')).sprite === 'ui/switch_on', 'switched');

  await showPage(page, false);
  await letTheSaveLand(page);
  await profileBrowser.close();  // the panel still open

  profileBrowser = await launchWithProfile(profile, PHONE);
  page = profileBrowser.pages()[0] || await profileBrowser.newPage();
  const problems = problemsOf(page);
  await page.goto(server.origin + '/');
  await waitForRoot(page, 'MainMenu');
  await tap(page, 'MainMenu/LeftMenu/Option');
  await waitForRoot(page, 'Options');
  assert.equal((await nodeAt(page, 'Options/Card/Music/Switch')).sprite, 'ui/switch_on', 'kept');
  assert.deepEqual(problems, []);
});
