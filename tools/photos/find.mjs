// Lists artworks whose name matches a regular expression, across all sets: node find.mjs REGEX [set...]
// Sets: the installed @iconify-json prefixes, f3d (3D emoji renders, by slug), tux (Tux Paint stamps, by path and
// description), clip (Open Clip Art, by path).
import { readdirSync, readFileSync, existsSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { setNames, allNames, emojiSlugs } from './lib-sets.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const re = new RegExp(process.argv[2], 'i');
const only = process.argv.slice(3);
const show = (set, hits) => {
  if (hits.length && (!only.length || only.includes(set))) console.log(set.padEnd(26), hits.slice(0, 40).join(' '));
};
for (const p of setNames()) show(p, allNames(p).filter((n) => re.test(n)));
show('f3d', [...emojiSlugs().keys()].filter((n) => re.test(n)));

function* walk(dir) {
  if (!existsSync(dir)) return;
  for (const e of readdirSync(dir, { withFileTypes: true })) {
    const f = join(dir, e.name);
    if (e.isDirectory()) yield* walk(f); else yield f;
  }
}
const stamps = join(here, 'debian-sets', 'usr', 'share', 'tuxpaint', 'stamps');
const tux = [];
for (const f of walk(stamps)) {
  if (!/\.(png|svg)$/.test(f) || /_mirror\./.test(f)) continue;
  const txt = f.replace(/\.(png|svg)$/, '.txt');
  const desc = existsSync(txt) ? readFileSync(txt, 'utf8').split('\n')[0] : '';
  if (re.test(relative(stamps, f)) || re.test(desc)) tux.push(relative(stamps, f));
}
show('tux', tux);
const clipart = join(here, 'debian-sets', 'usr', 'share', 'openclipart', 'svg');
show('clip', [...walk(clipart)].map((f) => relative(clipart, f)).filter((n) => re.test(n)));
