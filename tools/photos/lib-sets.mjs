// Loads the picture sets: the installed @iconify-json sets (one icon becomes a standalone SVG body), and the
// raster and SVG files of the other sets (Microsoft's 3D emoji renders, Debian's Tux Paint stamps and Open Clip
// Art, our own drawings), which are turned once into trimmed PNGs kept in .cache/ and embedded in the card.
import { readFileSync, readdirSync, existsSync, mkdirSync, statSync, renameSync } from 'node:fs';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { createHash } from 'node:crypto';
import { dirname, join, extname, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, 'node_modules', '@iconify-json');
const cache = new Map();

export function setNames() {
  return existsSync(root) ? readdirSync(root) : [];
}

export function loadSet(prefix) {
  if (!cache.has(prefix)) {
    const file = join(root, prefix, 'icons.json');
    const info = JSON.parse(readFileSync(join(root, prefix, 'info.json'), 'utf8'));
    cache.set(prefix, { data: JSON.parse(readFileSync(file, 'utf8')), info });
  }
  return cache.get(prefix);
}

// Returns { body, width, height, hFlip, vFlip, rotate } for prefix:name, following aliases.
export function resolveIcon(prefix, name) {
  const { data } = loadSet(prefix);
  let hFlip = false, vFlip = false, rotate = 0, cur = name, extra = {};
  for (let depth = 0; depth < 8; depth++) {
    if (data.icons[cur]) {
      const ic = data.icons[cur];
      return {
        body: ic.body,
        left: ic.left ?? extra.left ?? data.left ?? 0,
        top: ic.top ?? extra.top ?? data.top ?? 0,
        width: ic.width ?? extra.width ?? data.width ?? 16,
        height: ic.height ?? extra.height ?? data.height ?? 16,
        hFlip: hFlip !== !!ic.hFlip, vFlip: vFlip !== !!ic.vFlip, rotate: (rotate + (ic.rotate || 0)) % 4,
      };
    }
    const al = data.aliases && data.aliases[cur];
    if (!al) return null;
    if (al.hFlip) hFlip = !hFlip;
    if (al.vFlip) vFlip = !vFlip;
    rotate += al.rotate || 0;
    for (const k of ['left', 'top', 'width', 'height']) if (al[k] !== undefined && extra[k] === undefined) extra[k] = al[k];
    cur = al.parent;
  }
  return null;
}

export function allNames(prefix) {
  const { data } = loadSet(prefix);
  return [...Object.keys(data.icons), ...Object.keys(data.aliases || {})];
}

// ---------------------------------------------------------------- file-based sets

const debian = join(here, 'debian-sets', 'usr', 'share');
// Microsoft's 3D renders are named by code points ("1f34e.webp"); the source list names them by the emoji's
// slug ("red_apple"), looked up in unicode-emoji-json.
const f3dDir = join(here, 'node_modules', '@lobehub', 'fluent-emoji-3d', 'assets');
let emojiBySlug = null;
export function emojiSlugs() {
  if (!emojiBySlug) {
    emojiBySlug = new Map();
    const data = JSON.parse(readFileSync(join(here, 'node_modules', 'unicode-emoji-json', 'data-by-emoji.json'), 'utf8'));
    for (const [emoji, { slug }] of Object.entries(data)) emojiBySlug.set(slug, emoji);
  }
  return emojiBySlug;
}
function f3dFile(slug) {
  const emoji = emojiSlugs().get(slug);
  if (!emoji) return slug + '.webp';
  const points = [...emoji].map((c) => c.codePointAt(0).toString(16));
  const bare = points.filter((p) => p !== 'fe0f').join('-') + '.webp';
  const full = points.join('-') + '.webp';
  return existsSync(join(f3dDir, full)) || !existsSync(join(f3dDir, bare)) ? full : bare;
}

// kind → folder its names are paths in (a name may not leave it), and how a name becomes a file.
const FILE_SETS = {
  f3d: { dir: f3dDir, file: f3dFile },
  tux: { dir: join(debian, 'tuxpaint', 'stamps'), file: (n) => n },
  clip: { dir: join(debian, 'openclipart'), file: (n) => (n.endsWith('.png') ? 'png/' : 'svg/') + n },
  drawn: { dir: join(here, 'drawn'), file: (n) => n + '.svg' },
};
const cacheDir = join(here, '.cache');
const run = promisify(execFile);

export function isFileSet(kind) {
  return Object.hasOwn(FILE_SETS, kind);
}

// The source file of a file-set artwork ("tux:food/fruit/kiwi.png"), checked to stay inside its set.
export function sourceFile(art) {
  const i = art.indexOf(':');
  const set = FILE_SETS[art.slice(0, i)];
  const file = resolve(set.dir, set.file(art.slice(i + 1)));
  if (!file.startsWith(resolve(set.dir) + sep)) throw new Error(`${art} leaves its set`);
  if (!existsSync(file)) throw new Error(`no file for ${art} (${file}); run ./fetch-sets.sh for the Debian sets`);
  return file;
}

function preparedName(art) {
  const file = sourceFile(art);
  const key = createHash('sha1').update(art + '\0' + statSync(file).size + '\0' + statSync(file).mtimeMs).digest('hex');
  return join(cacheDir, key.slice(0, 16) + '.png');
}

// Turns one file-set artwork into a PNG trimmed to its picture, at most 1024 px on a side (done once).
export async function prepareFileArt(art) {
  const out = preparedName(art);
  if (existsSync(out)) return out;
  mkdirSync(cacheDir, { recursive: true });
  const src = sourceFile(art);
  const tmp = out + '.' + process.pid + '.tmp.png';
  let input = src;
  if (extname(src) === '.svg') {
    input = tmp + '.svg.png';
    await run('rsvg-convert', ['-w', '1024', '-h', '1024', '-a', '-f', 'png', '-o', input, src]);
  }
  await run('convert', [input, '-background', 'none', '-trim', '+repage', '-resize', '1024x1024>', '-strip', 'PNG32:' + tmp]);
  if (input !== src) await run('rm', ['-f', input]);
  renameSync(tmp, out);
  return out;
}

// { body, vb } of a prepared file-set artwork: the PNG as an embedded image.
export function resolveFileArt(art) {
  const png = readFileSync(preparedName(art));
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20);
  return {
    body: `<image width="${width}" height="${height}" preserveAspectRatio="none" xlink:href="data:image/png;base64,${png.toString('base64')}"/>`,
    vb: [0, 0, width, height],
  };
}
