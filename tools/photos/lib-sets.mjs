// Loads the installed @iconify-json picture sets and turns one icon into a standalone SVG.
import { readFileSync, readdirSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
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
