// Builds assets/StreamingAssets/<photo>.jpg from the source list (sources/<category>.tsv).
//   node make-photos.mjs              every photo
//   node make-photos.mjs Pomme0 kiwi  only these photos (or stems: every photo whose name starts so)
import { readFileSync, readdirSync, writeFileSync, mkdirSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { cpus, tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { composeSvg } from './compose.mjs';
import { isFileSet, prepareFileArt } from './lib-sets.mjs';

const run = promisify(execFile);
const here = dirname(fileURLToPath(import.meta.url));
const BUDGET = 48 * 1024; // [bytes] a card's file; the game allows 60 KB
const outDir = process.env.PHOTOS_OUT || join(here, '..', '..', 'assets', 'StreamingAssets');

// Every line of the source list: { photo, art, bg, opts, kind, note, file }. kind is the kind of object a
// colour category's picture shows (heart, swatch, car...).
export function readSources(dir = process.env.PHOTOS_SOURCES || join(here, 'sources')) {
  const rows = [];
  for (const name of readdirSync(dir).filter((f) => f.endsWith('.tsv')).sort()) {
    for (const line of readFileSync(join(dir, name), 'utf8').split('\n')) {
      if (!line.trim() || line.startsWith('#')) continue;
      const [photo, art, bg, opts, kind, note] = line.split('\t');
      if (!photo || photo === 'photo') continue;
      rows.push({ photo, art, bg: bg || 'auto', opts: opts || '', kind: kind || '', note: note || '', file: name });
    }
  }
  return rows;
}

// The file-set artworks (photographs, clip art, drawings) that a line draws on.
export function fileArts(row) {
  return row.art.split('+').map((l) => l.split('@')[0]).filter((a) => isFileSet(a.split(':')[0]));
}

export async function renderOne(row, dir, outFile) {
  const svgFile = join(dir, row.photo + '.svg');
  const pngFile = join(dir, row.photo + '.png');
  writeFileSync(svgFile, composeSvg(row));
  await run('rsvg-convert', ['-w', '512', '-h', '512', '-f', 'png', '-o', pngFile, svgFile]);
  // Quality 85, lowered in steps for the few detailed photographs that would pass the size budget.
  for (const quality of [85, 80, 75, 70, 65]) {
    await run('convert', [pngFile, '-background', 'white', '-alpha', 'remove', '-alpha', 'off', '-strip',
      '-interlace', 'none', '-sampling-factor', '2x2', '-quality', String(quality), outFile]);
    if (statSync(outFile).size <= BUDGET) break;
  }
}

async function main() {
  const want = process.argv.slice(2);
  let rows = readSources();
  const seen = new Set();
  for (const r of rows) {
    if (seen.has(r.photo)) throw new Error(`photo ${r.photo} listed twice in the source list`);
    seen.add(r.photo);
  }
  if (want.length) rows = rows.filter((r) => want.some((w) => r.photo === w || r.photo.replace(/[0-9]$/, '') === w));
  mkdirSync(outDir, { recursive: true });
  const dir = mkdtempSync(join(tmpdir(), 'photos-'));
  let failed = 0;
  const parallel = async (items, fn) => {
    let next = 0;
    const worker = async () => {
      while (next < items.length) await fn(items[next++]);
    };
    await Promise.all(Array.from({ length: Math.max(1, cpus().length) }, worker));
  };
  // File-set artworks are trimmed and scaled once, before the cards that use them are composed.
  await parallel([...new Set(rows.flatMap(fileArts))], async (art) => {
    try {
      await prepareFileArt(art);
    } catch (e) {
      failed++;
      console.error(`${art}: ${e.message.split('\n')[0]}`);
    }
  });
  if (failed) process.exit(1);
  await parallel(rows, async (row) => {
    try {
      await renderOne(row, dir, join(outDir, row.photo + '.jpg'));
    } catch (e) {
      failed++;
      console.error(`${row.photo}: ${e.message.split('\n')[0]}`);
    }
  });
  rmSync(dir, { recursive: true, force: true });
  console.log(`${rows.length - failed} photos written to ${outDir}${failed ? `, ${failed} failed` : ''}`);
  if (failed) process.exit(1);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) main();
