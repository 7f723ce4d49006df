// Turns one line of the source list into a 512 x 512 SVG: a soft card background and one or more artworks from
// the picture sets or our own drawings. Cards carry no lettering.
import { resolveIcon, isFileSet, resolveFileArt } from './lib-sets.mjs';

export const SIZE = 512;

// ---------------------------------------------------------------- small helpers

function hash(str) {
  let h = 2166136261;
  for (let i = 0; i < str.length; i++) { h ^= str.charCodeAt(i); h = Math.imul(h, 16777619); }
  return h >>> 0;
}

function rng(seedStr) {
  let s = hash(seedStr) || 1;
  return () => { s ^= s << 13; s >>>= 0; s ^= s >> 17; s ^= s << 5; s >>>= 0; return s / 4294967296; };
}

function hexToRgb(hex) {
  const h = hex.replace('#', '');
  const v = h.length === 3 ? h.split('').map((c) => c + c).join('') : h;
  return [0, 2, 4].map((i) => parseInt(v.slice(i, i + 2), 16));
}

function rgbToHex([r, g, b]) {
  return '#' + [r, g, b].map((x) => Math.max(0, Math.min(255, Math.round(x))).toString(16).padStart(2, '0')).join('');
}

// Mixes a colour with white (t > 0) or black (t < 0).
export function shade(hex, t) {
  const c = hexToRgb(hex);
  return rgbToHex(c.map((x) => (t >= 0 ? x + (255 - x) * t : x * (1 + t))));
}

// Pale card tints, picked by name so that the four variants of one item differ.
const TINTS = ['#fde2e4', '#fff1c1', '#d8f3dc', '#dbeafe', '#ede4ff', '#ffe5d0', '#d5f5f6', '#f4e1f7',
  '#e9f5c9', '#fbe7c6', '#e0e7ff', '#fce4ec', '#e6f4ea', '#fff4e0', '#e3f2fd', '#f1e9dc'];

// ---------------------------------------------------------------- backgrounds

// bg recipe: auto | STYLE[:#c1[,#c2]] with STYLE one of flat, lin, rad, dots, stripes, rays, checks, waves.
function background(recipe, photo, defs) {
  const digit = /([0-9])$/.exec(photo);
  const variant = digit ? Number(digit[1]) : hash(photo) % 4;
  let [style, cols] = (recipe && recipe !== 'auto' ? recipe : '').split(':');
  if (!style) style = ['rad', 'lin', 'dots', 'stripes'][variant];
  let c1, c2;
  if (cols) {
    [c1, c2] = cols.split(',');
  } else {
    const base = TINTS[(hash(photo.replace(/[0-9]$/, '')) + variant * 5) % TINTS.length];
    c1 = base;
  }
  if (!c2) c2 = shade(c1, -0.08);
  const light = shade(c1, 0.55);
  const S = SIZE;
  switch (style) {
    case 'flat':
      return `<rect width="${S}" height="${S}" fill="${c1}"/>`;
    case 'lin':
      defs.push(`<linearGradient id="bg" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="${light}"/><stop offset="1" stop-color="${c2}"/></linearGradient>`);
      return `<rect width="${S}" height="${S}" fill="url(#bg)"/>`;
    case 'rad':
      defs.push(`<radialGradient id="bg" cx="0.5" cy="0.42" r="0.75"><stop offset="0" stop-color="${light}"/><stop offset="0.6" stop-color="${c1}"/><stop offset="1" stop-color="${c2}"/></radialGradient>`);
      return `<rect width="${S}" height="${S}" fill="url(#bg)"/>`;
    case 'dots':
      defs.push(`<pattern id="pat" width="32" height="32" patternUnits="userSpaceOnUse"><circle cx="8" cy="8" r="3.2" fill="${c2}"/><circle cx="24" cy="24" r="3.2" fill="${c2}"/></pattern>`);
      return `<rect width="${S}" height="${S}" fill="${c1}"/><rect width="${S}" height="${S}" fill="url(#pat)" opacity="0.55"/>`;
    case 'stripes':
      defs.push(`<pattern id="pat" width="36" height="36" patternUnits="userSpaceOnUse" patternTransform="rotate(35)"><rect width="18" height="36" fill="${c2}"/></pattern>`);
      return `<rect width="${S}" height="${S}" fill="${c1}"/><rect width="${S}" height="${S}" fill="url(#pat)" opacity="0.35"/>`;
    case 'checks':
      defs.push(`<pattern id="pat" width="64" height="64" patternUnits="userSpaceOnUse"><rect width="32" height="32" fill="${c2}"/><rect x="32" y="32" width="32" height="32" fill="${c2}"/></pattern>`);
      return `<rect width="${S}" height="${S}" fill="${c1}"/><rect width="${S}" height="${S}" fill="url(#pat)" opacity="0.35"/>`;
    case 'rays': {
      let rays = '';
      for (let i = 0; i < 16; i += 2) {
        const a0 = (i / 16) * Math.PI * 2, a1 = ((i + 1) / 16) * Math.PI * 2, R = 800;
        rays += `<path d="M256 256 L${256 + R * Math.cos(a0)} ${256 + R * Math.sin(a0)} L${256 + R * Math.cos(a1)} ${256 + R * Math.sin(a1)}Z" fill="${c2}"/>`;
      }
      return `<rect width="${S}" height="${S}" fill="${c1}"/><g opacity="0.3">${rays}</g>`;
    }
    case 'waves': {
      let w = '';
      for (let y = 20; y < S + 40; y += 40) {
        w += `<path d="M-20 ${y} q32 -14 64 0 t64 0 t64 0 t64 0 t64 0 t64 0 t64 0 t64 0 t64 0" fill="none" stroke="${c2}" stroke-width="9"/>`;
      }
      return `<rect width="${S}" height="${S}" fill="${c1}"/><g opacity="0.45">${w}</g>`;
    }
    default:
      throw new Error(`unknown background style ${style} for ${photo}`);
  }
}

// ---------------------------------------------------------------- artworks drawn from one colour

function sewingButton(color, r) {
  const dark = shade(color, -0.3), light = shade(color, 0.35);
  let holes = '';
  for (const [x, y] of [[42, 42], [58, 42], [42, 58], [58, 58]]) holes += `<circle cx="${x}" cy="${y}" r="4.2" fill="${dark}"/>`;
  return {
    defs: '',
    body: `<circle cx="50" cy="50" r="44" fill="${color}" stroke="${dark}" stroke-width="2"/><circle cx="50" cy="50" r="33" fill="none" stroke="${dark}" stroke-width="2.5" opacity="0.5"/>` +
      `<path d="M22 34 A33 33 0 0 1 40 18" stroke="${light}" stroke-width="5" fill="none" stroke-linecap="round" opacity="0.7"/>${holes}`,
  };
}

function lasagna(dish, r) {
  // A slice of layered pasta on a plate or in a dish: pasta, sauce and white sauce, melted cheese on top.
  const layers = ['#f2c14e', '#c0392b', '#f6efe0', '#f2c14e', '#b83224', '#f6efe0', '#f2c14e'];
  let body = `<ellipse cx="50" cy="80" rx="46" ry="12" fill="${dish}"/><ellipse cx="50" cy="78" rx="40" ry="9" fill="${shade(dish, 0.5)}"/>`;
  const x0 = 18, x1 = 82, top = 30, h = 6.5;
  layers.forEach((c, i) => {
    const y = top + i * h;
    let d = `M${x0} ${y + h}`;
    for (let x = x0; x <= x1; x += 8) d += ` Q${x + 4} ${y + (r() - 0.5) * 3} ${Math.min(x + 8, x1)} ${y}`;
    d += ` L${x1} ${y + h + 1}Z`;
    body += `<path d="${d}" fill="${c}"/>`;
  });
  let cheese = `M${x0} ${top + 2}`;
  for (let x = x0; x < x1; x += 8) cheese += ` Q${x + 4} ${top - 6 - r() * 3} ${x + 8} ${top}`;
  cheese += ` L${x1} ${top + 5} L${x1 - 6} ${top + 9} L${x0 + 30} ${top + 6} L${x0 + 8} ${top + 11} L${x0} ${top + 6}Z`;
  body += `<path d="${cheese}" fill="#f7d14c"/>`;
  for (let i = 0; i < 6; i++) body += `<circle cx="${(x0 + 6 + r() * (x1 - x0 - 12)).toFixed(1)}" cy="${(top - 2 + r() * 4).toFixed(1)}" r="${(1.2 + r() * 1.6).toFixed(1)}" fill="#b5651d" opacity="0.8"/>`;
  body += `<path d="M${x1 - 0.5} ${top} L${x1 - 0.5} ${top + layers.length * h}" stroke="#000" stroke-opacity="0.08" stroke-width="3"/>`;
  return { defs: '', body };
}

function tissueBox(color, r) {
  // A box of paper tissues with one tissue pulled up through the slot.
  const dark = shade(color, -0.25), light = shade(color, 0.4);
  const sway = (r() - 0.5) * 10;
  return {
    defs: '',
    body: `<path d="M14 50 L86 50 L86 90 Q86 94 82 94 L18 94 Q14 94 14 90Z" fill="${color}" stroke="${dark}" stroke-width="1.5"/>` +
      `<path d="M14 50 L26 40 L74 40 L86 50Z" fill="${light}" stroke="${dark}" stroke-width="1.5"/>` +
      `<ellipse cx="50" cy="45" rx="18" ry="3.5" fill="${dark}"/>` +
      `<path d="M34 45 C30 30 ${38 + sway} 18 ${44 + sway} 8 C${50 + sway} 14 ${56 + sway} 10 ${62 + sway} 6 C${60 + sway} 20 70 32 66 45Z" fill="#ffffff" stroke="#c9ced6" stroke-width="1.2"/>` +
      `<path d="M${46 + sway} 14 C44 26 46 34 48 44" stroke="#dde1e7" stroke-width="1.2" fill="none"/>` +
      `<path d="M24 64 Q50 56 76 64 M24 76 Q50 68 76 76" stroke="${light}" stroke-width="2.5" fill="none" opacity="0.7"/>`,
  };
}

// ---------------------------------------------------------------- one artwork layer

// Artworks drawn here from one colour, for the few items no set or drawing shows better.
const DRAWN_FROM_COLOUR = { button: sewingButton, lasagna, tissues: tissueBox };

// art: set:icon | f3d:slug | tux:path | clip:path | drawn:name | button:#c | lasagna:#c | tissues:#c
function layerContent(art, seed, swap) {
  const r = rng(seed);
  const [kind, a] = art.split(':');
  if (DRAWN_FROM_COLOUR[kind]) return { ...DRAWN_FROM_COLOUR[kind]('#' + a.replace('#', ''), r), vb: [0, 0, 100, 100] };
  if (isFileSet(kind)) return { defs: '', ...resolveFileArt(art) };
  const icon = resolveIcon(kind, a);
  if (!icon) throw new Error(`no icon ${art}`);
  let body = icon.body;
  if (swap) {
    // swap=#from>#to,#from>#to recolours an artwork (for the blue-and-black two-tone sets).
    for (const pair of swap.split(',')) {
      const [from, to] = pair.split('>');
      const re = new RegExp(`"${from.replace(/[^#0-9a-z]/gi, '')}"`, 'gi');
      body = body.replace(re, `"${to}"`);
    }
  }
  // Ids inside icon bodies are made unique so that several layers can share one SVG.
  const tag = 'i' + (hash(seed) % 100000) + '_';
  body = body.replace(/id="([^"]+)"/g, `id="${tag}$1"`).replace(/url\(#([^)]+)\)/g, `url(#${tag}$1)`)
    .replace(/(xlink:)?href="#([^"]+)"/g, (m, x, id) => `${x || ''}href="#${tag}${id}"`);
  const { left, top, width, height } = icon;
  const cx = left + width / 2, cy = top + height / 2;
  const tf = [];
  if (icon.rotate) tf.push(`rotate(${icon.rotate * 90} ${cx} ${cy})`);
  if (icon.hFlip || icon.vFlip) tf.push(`translate(${cx} ${cy}) scale(${icon.hFlip ? -1 : 1} ${icon.vFlip ? -1 : 1}) translate(${-cx} ${-cy})`);
  if (tf.length) body = `<g transform="${tf.join(' ')}">${body}</g>`;
  return { defs: '', body, vb: [left, top, width, height] };
}

// opts, separated by ';': zoom, rot (degrees), flip (h|v), dx, dy (fractions of the card), color (fill of a
// one-colour artwork), swap (#from>#to,... recolours an artwork), gray, hue (degrees), sat, bright, tint (a colour
// the artwork is multiplied by), in that order; and for the card: margin (fraction of the card, default 0.13),
// shadow (0 to switch it off).
export function parseOpts(str) {
  const o = {};
  if (!str) return o;
  // key=value pairs separated by ';'.
  for (const part of str.split(';')) {
    const p = part.trim();
    if (!p) continue;
    const i = p.indexOf('=');
    if (i < 0) o[p] = true; else o[p.slice(0, i).trim()] = p.slice(i + 1).trim();
  }
  return o;
}

function filterFor(o, id) {
  const parts = [];
  if (o.gray) parts.push('<feColorMatrix type="saturate" values="0"/>');
  if (o.hue) parts.push(`<feColorMatrix type="hueRotate" values="${Number(o.hue)}"/>`);
  if (o.sat) parts.push(`<feColorMatrix type="saturate" values="${Number(o.sat)}"/>`);
  if (o.bright) {
    const k = Number(o.bright);
    parts.push(`<feComponentTransfer><feFuncR type="linear" slope="${k}"/><feFuncG type="linear" slope="${k}"/><feFuncB type="linear" slope="${k}"/></feComponentTransfer>`);
  }
  if (o.tint) {
    // Multiplies the artwork by a colour (for a dark panther from a leopard, a green curry...).
    const [r, g, b] = hexToRgb(o.tint).map((x) => x / 255);
    parts.push(`<feColorMatrix type="matrix" values="${r} 0 0 0 0  0 ${g} 0 0 0  0 0 ${b} 0 0  0 0 0 1 0"/>`);
  }
  if (!parts.length) return null;
  return `<filter id="${id}" color-interpolation-filters="sRGB">${parts.join('')}</filter>`;
}

// Places one artwork so that it fills a box (x, y, w, h) of the card, keeping its aspect.
function placeLayer(art, seed, box, o, defs) {
  const L = layerContent(art, seed, o.swap);
  if (L.defs) defs.push(L.defs);
  const [vx, vy, vw, vh] = L.vb;
  const zoom = Number(o.zoom || 1);
  const s = Math.min(box.w / vw, box.h / vh) * zoom;
  const w = vw * s, h = vh * s;
  const x = box.x + (box.w - w) / 2 + Number(o.dx || 0) * SIZE;
  const y = box.y + (box.h - h) / 2 + Number(o.dy || 0) * SIZE;
  const cx = x + w / 2, cy = y + h / 2;
  const tf = [];
  if (o.rot) tf.push(`rotate(${Number(o.rot)} ${cx} ${cy})`);
  if (o.flip === 'h' || o.flip === true) tf.push(`translate(${cx} 0) scale(-1 1) translate(${-cx} 0)`);
  if (o.flip === 'v') tf.push(`translate(0 ${cy}) scale(1 -1) translate(0 ${-cy})`);
  const fid = 'f' + (hash(seed + 'f') % 100000);
  const filt = filterFor(o, fid);
  if (filt) defs.push(filt);
  const color = o.color ? ` color="${o.color}" fill="${o.color}"` : '';
  let inner = `<svg x="${x.toFixed(2)}" y="${y.toFixed(2)}" width="${w.toFixed(2)}" height="${h.toFixed(2)}" viewBox="${vx} ${vy} ${vw} ${vh}"><g${color}>${L.body}</g></svg>`;
  if (filt) inner = `<g filter="url(#${fid})">${inner}</g>`;
  if (tf.length) inner = `<g transform="${tf.join(' ')}">${inner}</g>`;
  return inner;
}

// ---------------------------------------------------------------- the whole card

// row: { photo, art, bg, opts } with art = LAYER[+LAYER...], LAYER = ART[@x,y,size] (fractions of the card).
export function composeSvg(row) {
  const defs = [];
  const o = parseOpts(row.opts);
  const bg = background(row.bg, row.photo, defs);
  if (o.label) throw new Error(`${row.photo}: cards carry no lettering (label=)`);
  const margin = Number(o.margin ?? 0.13) * SIZE;
  const main = { x: margin, y: margin, w: SIZE - 2 * margin, h: SIZE - 2 * margin };
  const layers = row.art.split('+');
  let art = '';
  layers.forEach((recipe, i) => {
    const [a, place] = recipe.split('@');
    // A placed layer takes only its own options; a lone layer takes the row's.
    const lo = place ? parseOpts(place.split('|')[1] || '') : o;
    let box = main;
    if (place) {
      const [px, py, ps] = place.split('|')[0].split(',').map(Number);
      box = { x: (px - ps / 2) * SIZE, y: (py - ps / 2) * SIZE, w: ps * SIZE, h: ps * SIZE };
    }
    art += placeLayer(a, row.photo + ':' + i, box, lo, defs);
  });
  let shadow = '';
  if (o.shadow !== '0') {
    defs.push(`<filter id="shadow" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur in="SourceAlpha" stdDeviation="7"/><feOffset dx="0" dy="7" result="b"/><feComponentTransfer><feFuncA type="linear" slope="0.22"/></feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>`);
    shadow = ' filter="url(#shadow)"';
  }
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${SIZE}" height="${SIZE}" viewBox="0 0 ${SIZE} ${SIZE}"><defs>${defs.join('')}</defs>${bg}<g${shadow}>${art}</g></svg>`;
}
