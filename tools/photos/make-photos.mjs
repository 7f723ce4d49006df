// Builds assets/StreamingAssets/<photo>.jpg from sources.tsv.
//   node make-photos.mjs              every photo
//   node make-photos.mjs Pomme0 kiwi  only these photos (or stems: every photo whose name starts so)
import { readFileSync, writeFileSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { cpus, tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { composeSvg } from './compose.mjs';

const run = promisify(execFile);
const here = dirname(fileURLToPath(import.meta.url));
const outDir = process.env.PHOTOS_OUT || join(here, '..', '..', 'assets', 'StreamingAssets');

export function readSources(file = join(here, 'sources.tsv')) {
  const rows = [];
  for (const line of readFileSync(file, 'utf8').split('\n')) {
    if (!line.trim() || line.startsWith('#')) continue;
    const [photo, art, bg, opts] = line.split('\t');
    if (!photo || photo === 'photo') continue;
    rows.push({ photo, art, bg: bg || 'auto', opts: opts || '' });
  }
  return rows;
}

export async function renderOne(row, dir, outFile) {
  const svgFile = join(dir, row.photo + '.svg');
  const pngFile = join(dir, row.photo + '.png');
  writeFileSync(svgFile, composeSvg(row));
  await run('rsvg-convert', ['-w', '512', '-h', '512', '-f', 'png', '-o', pngFile, svgFile]);
  await run('convert', [pngFile, '-background', 'white', '-alpha', 'remove', '-alpha', 'off', '-strip',
    '-interlace', 'none', '-sampling-factor', '2x2', '-quality', '85', outFile]);
}

async function main() {
  const want = process.argv.slice(2);
  let rows = readSources();
  const seen = new Set();
  for (const r of rows) {
    if (seen.has(r.photo)) throw new Error(`photo ${r.photo} listed twice in sources.tsv`);
    seen.add(r.photo);
  }
  if (want.length) rows = rows.filter((r) => want.some((w) => r.photo === w || r.photo.replace(/[0-9]$/, '') === w));
  mkdirSync(outDir, { recursive: true });
  const dir = mkdtempSync(join(tmpdir(), 'photos-'));
  let next = 0, failed = 0;
  const worker = async () => {
    while (next < rows.length) {
      const row = rows[next++];
      try {
        await renderOne(row, dir, join(outDir, row.photo + '.jpg'));
      } catch (e) {
        failed++;
        console.error(`${row.photo}: ${e.message.split('\n')[0]}`);
      }
    }
  };
  await Promise.all(Array.from({ length: Math.max(1, cpus().length) }, worker));
  rmSync(dir, { recursive: true, force: true });
  console.log(`${rows.length - failed} photos written to ${outDir}${failed ? `, ${failed} failed` : ''}`);
  if (failed) process.exit(1);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) main();
