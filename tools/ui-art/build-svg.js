#!/usr/bin/env node
// Writes one SVG per interface picture, composed from sources.json, into the folder given as the first
// argument, plus a list "jobs.tsv" (png name, svg file, margin, trim) that make-ui-art.sh renders.
//
// A picture is either {"icon": "set:name", ...layer options} or {"layers": [layer, ...]}.
// A layer is {"icon": "set:name"} (an @iconify-json set from node_modules) or {"own": "file"} (an SVG in
// own/), with optional "box": [x, y, w, h] (where it goes in the picture's "view", default the whole view;
// the artwork keeps its proportions and is centred in the box), "recolour": [rule, ...], "opacity".
// A recolour rule changes every #rgb/#rrggbb colour of the layer:
//   {"tint": H, "hues": [from, to], "sat": k, "light": d}  colours whose hue is in [from, to] (degrees,
//       wrapping past 360) and that are not grey get hue H, saturation times k, lightness plus d (0..1);
//   {"grey": true, "light": d}  every colour loses its saturation, lightness plus d.
// Picture options: "view" (default "0 0 128 128"), "margin" (fraction of the side, default from the top
// level), "trim" (default true: the artwork's visible bounds, not its box, are fitted into the margins).
"use strict";

const fs = require("fs");
const path = require("path");

const here = __dirname;
const outDir = process.argv[2];
if (!outDir) {
  console.error("usage: build-svg.js OUTDIR");
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const sources = JSON.parse(fs.readFileSync(path.join(here, "sources.json"), "utf8"));
const sets = {};

function loadSet(prefix) {
  if (!sets[prefix]) {
    const dir = path.join(here, "node_modules", "@iconify-json", prefix);
    sets[prefix] = JSON.parse(fs.readFileSync(path.join(dir, "icons.json"), "utf8"));
  }
  return sets[prefix];
}

// The body and box of an icon, following aliases and their flips and rotations.
function iconData(ref) {
  const [prefix, name] = ref.split(":");
  const set = loadSet(prefix);
  let h = false, v = false, rot = 0;
  let cur = name;
  let extra = {};
  for (let depth = 0; depth < 10; depth++) {
    if (set.icons[cur]) {
      const ic = set.icons[cur];
      const width = extra.width || ic.width || set.width || 16;
      const height = extra.height || ic.height || set.height || 16;
      const left = ic.left || set.left || 0;
      const top = ic.top || set.top || 0;
      h = h !== !!ic.hFlip;
      v = v !== !!ic.vFlip;
      rot = (rot + (ic.rotate || 0)) % 4;
      let body = ic.body;
      const cx = left + width / 2, cy = top + height / 2;
      const t = [];
      if (rot) t.push(`rotate(${rot * 90} ${cx} ${cy})`);
      if (h || v) t.push(`translate(${cx} ${cy}) scale(${h ? -1 : 1} ${v ? -1 : 1}) translate(${-cx} ${-cy})`);
      if (t.length) body = `<g transform="${t.join(" ")}">${body}</g>`;
      return { body, viewBox: [left, top, width, height] };
    }
    const al = set.aliases && set.aliases[cur];
    if (!al) break;
    h = h !== !!al.hFlip;
    v = v !== !!al.vFlip;
    rot = (rot + (al.rotate || 0)) % 4;
    extra = { width: extra.width || al.width, height: extra.height || al.height };
    cur = al.parent;
  }
  throw new Error(`no icon ${ref}`);
}

function ownData(file) {
  const text = fs.readFileSync(path.join(here, "own", file + ".svg"), "utf8");
  const m = text.match(/<svg[^>]*viewBox="([^"]+)"[^>]*>([\s\S]*)<\/svg>/);
  if (!m) throw new Error(`own/${file}.svg: no <svg viewBox=...>`);
  return { body: m[2], viewBox: m[1].trim().split(/[\s,]+/).map(Number) };
}

function rgbToHsl(r, g, b) {
  const max = Math.max(r, g, b), min = Math.min(r, g, b);
  const l = (max + min) / 2;
  if (max === min) return [0, 0, l];
  const d = max - min;
  const s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
  let hue;
  if (max === r) hue = (g - b) / d + (g < b ? 6 : 0);
  else if (max === g) hue = (b - r) / d + 2;
  else hue = (r - g) / d + 4;
  return [hue * 60, s, l];
}

function hslToRgb(hue, s, l) {
  const c = (1 - Math.abs(2 * l - 1)) * s;
  const hp = (((hue % 360) + 360) % 360) / 60;
  const x = c * (1 - Math.abs((hp % 2) - 1));
  let rgb = hp < 1 ? [c, x, 0] : hp < 2 ? [x, c, 0] : hp < 3 ? [0, c, x] : hp < 4 ? [0, x, c] : hp < 5 ? [x, 0, c] : [c, 0, x];
  const m = l - c / 2;
  return rgb.map((q) => q + m);
}

const clamp = (q) => Math.min(1, Math.max(0, q));
const hex2 = (q) => Math.round(clamp(q) * 255).toString(16).padStart(2, "0");

function inHues(hue, [from, to]) {
  return from <= to ? hue >= from && hue <= to : hue >= from || hue <= to;
}

function recolour(body, rules) {
  if (!rules || !rules.length) return body;
  return body.replace(/#([0-9a-fA-F]{6}|[0-9a-fA-F]{3})\b/g, (all, hx) => {
    if (hx.length === 3) hx = hx.split("").map((c) => c + c).join("");
    let [r, g, b] = [0, 2, 4].map((i) => parseInt(hx.slice(i, i + 2), 16) / 255);
    let [hue, s, l] = rgbToHsl(r, g, b);
    for (const rule of rules) {
      if (rule.grey) {
        s = 0;
        l = clamp(l + (rule.light || 0));
      } else if (rule.tint !== undefined) {
        if (s < 0.12 || (rule.hues && !inHues(hue, rule.hues))) continue;
        hue = rule.tint;
        s = clamp(s * (rule.sat === undefined ? 1 : rule.sat));
        l = clamp(l + (rule.light || 0));
      }
    }
    [r, g, b] = hslToRgb(hue, s, l);
    return "#" + hex2(r) + hex2(g) + hex2(b);
  });
}

// Gives every id of a layer a prefix of its own, so two artworks' gradients never collide.
function prefixIds(body, prefix) {
  return body
    .replace(/\bid="([^"]+)"/g, (a, id) => `id="${prefix}${id}"`)
    .replace(/url\(#([^)]+)\)/g, (a, id) => `url(#${prefix}${id})`)
    .replace(/(xlink:)?href="#([^"]+)"/g, (a, x, id) => `${x || ""}href="#${prefix}${id}"`);
}

const fmt = (q) => +q.toFixed(3);

function layerSvg(layer, view, index) {
  const data = layer.icon ? iconData(layer.icon) : ownData(layer.own);
  const [x, y, w, h] = layer.box || view;
  const [vx, vy, vw, vh] = data.viewBox;
  const scale = Math.min(w / vw, h / vh);
  const tx = x + (w - vw * scale) / 2 - vx * scale;
  const ty = y + (h - vh * scale) / 2 - vy * scale;
  let body = prefixIds(recolour(data.body, layer.recolour), `L${index}_`);
  const op = layer.opacity !== undefined ? ` opacity="${layer.opacity}"` : "";
  return `<g transform="translate(${fmt(tx)} ${fmt(ty)}) scale(${fmt(scale)})"${op}>${body}</g>`;
}

const jobs = [];
for (const [name, pic] of Object.entries(sources.pictures)) {
  const view = (pic.view || "0 0 128 128").split(/\s+/).map(Number);
  const layers = pic.layers || [pic];
  const inner = layers.map((layer, i) => layerSvg(layer, view, i)).join("\n");
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `viewBox="${view.join(" ")}" width="${view[2]}" height="${view[3]}">\n${inner}\n</svg>\n`;
  const svgName = name.replace(/\.png$/, ".svg");
  fs.writeFileSync(path.join(outDir, svgName), svg);
  const margin = pic.margin !== undefined ? pic.margin : sources.margin;
  const trim = pic.trim === false ? 0 : 1;
  jobs.push([name, svgName, margin, trim].join("\t"));
}
fs.writeFileSync(path.join(outDir, "jobs.tsv"), jobs.join("\n") + "\n");
console.log(`${jobs.length} pictures`);
