// Checks the built pictures against the catalogue:
// every photo name has its file; each is a baseline JPEG, 512 x 512, at most 60 KB; no two rows of one category
// show the same four pictures; and, as warnings, artworks that two rows of one category both draw on.
import { readFileSync, existsSync, statSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { readSources } from './make-photos.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const dir = process.env.PHOTOS_OUT || join(here, '..', '..', 'assets', 'StreamingAssets');
const rows = readFileSync(join(here, 'catalogue.tsv'), 'utf8').trim().split('\n').slice(1).map((l) => l.split('\t'));
const names = new Set(['Images0', 'Images1', 'Images2']);
for (const r of rows) r.slice(3).forEach((p) => names.add(p));

let errors = 0;
const err = (m) => { errors++; console.error('ERROR ' + m); };
const files = [];
for (const n of names) {
  const f = join(dir, n + '.jpg');
  if (!existsSync(f)) err(`missing ${n}.jpg`); else files.push(f);
}
let total = 0;
const hashOf = new Map();
for (const f of files) {
  const size = statSync(f).size;
  total += size;
  if (size > 60 * 1024) err(`${f} is ${size} bytes`);
  hashOf.set(f.replace(/^.*\//, '').replace(/\.jpg$/, ''), createHash('md5').update(readFileSync(f)).digest('hex'));
}
// One identify call for all files: format, size, interlace.
for (let i = 0; i < files.length; i += 200) {
  const out = execFileSync('identify', ['-format', '%f %m %w %h %[interlace]\n', ...files.slice(i, i + 200)], { encoding: 'utf8' });
  for (const line of out.trim().split('\n')) {
    const [f, fmt, w, h, il] = line.split(' ');
    if (fmt !== 'JPEG' || w !== '512' || h !== '512' || il !== 'None') err(`${f}: ${fmt} ${w}x${h} interlace ${il}`);
  }
}
// Rows of one category must differ; so must the pictures inside a row.
const byCat = new Map();
for (const [cat, row, en, ...ph] of rows) {
  if (!byCat.has(cat)) byCat.set(cat, []);
  byCat.get(cat).push({ row, en, ph });
  const hs = ph.map((p) => hashOf.get(p));
  if (new Set(hs).size !== 4) err(`${cat} row ${row} (${en}) has two identical pictures`);
}
for (const [cat, list] of byCat) {
  const seen = new Map();
  for (const { row, en, ph } of list) {
    const key = ph.map((p) => hashOf.get(p)).sort().join();
    if (seen.has(key)) err(`${cat}: rows ${seen.get(key)} and ${row} (${en}) show the same pictures`);
    seen.set(key, row);
  }
}
// Warnings: one artwork (set:icon) in two rows of one category, outside the photos the catalogue shares.
const art = new Map(readSources().map((s) => [s.photo, s.art.split('+').map((l) => l.split('@')[0])]));
const shared = new Set();
const count = new Map();
for (const r of rows) for (const p of r.slice(3)) count.set(p, (count.get(p) || 0) + 1);
for (const [p, c] of count) if (c > 1) shared.add(p);
let warnings = 0;
for (const [cat, list] of byCat) {
  const owner = new Map();
  for (const { row, en, ph } of list) {
    for (const p of ph) {
      if (shared.has(p)) continue;
      for (const a of art.get(p) || []) {
        if (/^(swatch|splash|fabric|stroke|button|teabag|lasagna|tissues|sprouts):/.test(a)) continue;
        if (owner.has(a) && owner.get(a).row !== row) {
          warnings++;
          console.log(`warning ${cat}: ${a} in "${owner.get(a).en}" and "${en}"`);
        } else owner.set(a, { row, en });
      }
    }
  }
}
console.log(`${files.length} of ${names.size} pictures, ${(total / 1024 / 1024).toFixed(2)} MB, ` +
  `average ${(total / files.length / 1024).toFixed(1)} KB, largest ${(Math.max(...files.map((f) => statSync(f).size)) / 1024).toFixed(1)} KB; ` +
  `${errors} errors, ${warnings} warnings`);
process.exit(errors ? 1 : 0);
