// The two-player match on a tablet in Debian's chromium: both players touch the odd picture at the same moment, and only one of them wins the level.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { TABLET, WAIT, launch, letTheSaveLand, nodeAt, playFirstRun, problemsOf, serve, tap, waitForRoot } from './support.mjs';

let server, browser;

before(async () => {
  server = await serve();
  browser = await launch();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const ROWS = { 1: 'MultiPlayer/Player1', 2: 'MultiPlayer/Player2' };
const item = (photo) => photo.replace(/\d+$/, '');  // "Banane2" shows a banana

// Once both rows can be touched and show their photographs: each row's three pictures, and the
// place of the odd one, the only picture of its item.
async function level(page) {
  return page.waitForFunction((rows) => {
    const out = {};
    for (const [player, row] of Object.entries(rows)) {
      out[player] = [0, 1, 2].map((i) => ({ ...window.plinketo.node(`${row}/Pic${i}`), photo: window.plinketo.node(`${row}/Pic${i}/Image`).sprite }));
      if (!out[player].every((p) => p.visible && p.interactable && p.photo && p.photo !== 'card_back')) return null;
    }
    return out;
  }, ROWS, { timeout: WAIT }).then((handle) => handle.jsonValue());
}
const oddPlace = (pictures) => pictures.findIndex((p) => pictures.filter((q) => item(q.photo) === item(p.photo)).length === 1);

const counters = (page) => page.evaluate((rows) => Object.fromEntries(Object.entries(rows).map(([player, row]) =>
  [player, { levels: window.plinketo.node(`${row}/Levels/Text`).text, tries: window.plinketo.node(`${row}/Tries/Text`).text }])), ROWS);

test('two fingers on the odd picture in the same moment win the level for one player only', { timeout: 60000 }, async () => {
  const context = await browser.newContext(TABLET);
  const page = await context.newPage();
  const problems = problemsOf(page);
  await page.goto(server.origin + '/');
  // Past the tutorial, a start opens the main menu.
  await playFirstRun(page);
  await letTheSaveLand(page);
  await page.reload();
  await waitForRoot(page, 'MainMenu');
  await tap(page, 'MainMenu/Modes/MultiBtn');
  await tap(page, 'MainMenu/Lower/Line3/Local');
  await waitForRoot(page, 'MultiPlayer');

  const pictures = await level(page);
  const odd = oddPlace(pictures[1]);
  assert.ok(odd >= 0, `one odd picture among ${pictures[1].map((p) => p.photo)}`);
  assert.deepEqual(pictures[2].map((p) => p.photo), pictures[1].map((p) => p.photo), 'both rows show the same pictures');
  const [p1, p2] = [pictures[1][odd], pictures[2][odd]];
  assert.ok(p1.pageY < 512 && p2.pageY > 512, 'player 1 at the top, player 2 at the bottom');
  const before = await counters(page);
  assert.match(before[1].levels, /^0\/\d+$/);
  assert.match(before[2].levels, /^0\/\d+$/);

  // Both fingers down in one touch event and lifted in the next: the page gets both in the same task.
  const touch = await context.newCDPSession(page);
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [
    { x: p1.pageX, y: p1.pageY, id: 1 }, { x: p2.pageX, y: p2.pageY, id: 2 }] });
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });

  const won = await page.waitForFunction((rows) => {
    const shown = Object.values(rows).map((row) => window.plinketo.node(`${row}/Levels/Text`).text);
    return shown.some((text) => text.startsWith('1/')) ? shown : null;
  }, ROWS, { timeout: WAIT }).then((handle) => handle.jsonValue());
  const total = before[1].levels.split('/')[1];
  assert.deepEqual([...won].sort(), [`0/${total}`, `1/${total}`], 'one player has the level, the other none');
  // The next level turns in; the other finger neither won later nor cost its player a try.
  const next = await level(page);
  const after = await counters(page);
  assert.deepEqual([after[1].levels, after[2].levels], won);
  assert.deepEqual([after[1].tries, after[2].tries], [before[1].tries, before[2].tries]);

  // And that row takes touches where the page says its pictures are: alone, a finger on its odd
  // picture wins this level for its player.
  const other = won[0].startsWith('0/') ? 1 : 2;
  const at = next[other][oddPlace(next[other])];
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.pageX, y: at.pageY, id: 3 }] });
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForFunction(([row, text]) => window.plinketo.node(`${row}/Levels/Text`).text === text,
    [ROWS[other], `1/${total}`], { timeout: WAIT });
  assert.deepEqual(problems, []);
  await context.close();
});
