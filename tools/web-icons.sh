#!/usr/bin/env bash
# Draws the web app's icons (src/backends/web/page/icons/) from the game's card back and magnifier.
# The PNGs are committed; run this again only after the interface pictures change. Needs node (with
# tools/ui-art's npm packages), rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/src/backends/web/page/icons"
art="$root/tools/ui-art"
[ -d "$art/node_modules/@iconify-json" ] || (cd "$art" && npm ci --no-audit --no-fund --loglevel=error)

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# From the pictures' own drawings rather than the 256-pixel PNGs, so the 512-pixel icon stays sharp.
node "$art/build-svg.js" "$tmp" > /dev/null
picture() {  # name side: the artwork trimmed to its visible bounds and fitted in a square of that side
  rsvg-convert -w 1024 -h 1024 -a -f png -o "$tmp/$1-big.png" "$tmp/$1.svg"
  convert "$tmp/$1-big.png" -bordercolor none -border 2 -trim +repage -resize "$2x$2" \
    -background none -gravity center -extent "$2x$2" "$tmp/$1-$2.png"
}
png() {  # ImageMagick arguments, the file last: written without time stamps, the same on every run
  convert "${@:1:$#-1}" -depth 8 -strip -define png:exclude-chunks=date,time "PNG32:${!#}"
}

icon() {  # side file: the card a little inside the square, the magnifier over its corner
  local card=$(($1 * 236 / 256)) glass=$(($1 * 140 / 256)) edge=$(($1 * 4 / 256))
  picture card_back "$card"
  picture mode_normal "$glass"
  png -size "$1x$1" xc:none "$tmp/card_back-$card.png" -gravity center -composite \
    "$tmp/mode_normal-$glass.png" -gravity southeast -geometry "+$edge+$edge" -composite "$2"
}

mkdir -p "$out"
# As the desktop icon, because the game is about looking closely at pictures.
icon 192 "$out/icon-192.png"
icon 512 "$out/icon-512.png"
# Phones cut a maskable icon to their own shape and keep at least the middle circle of 80 % of its
# side: the same drawing, all of it inside that circle, on the game screen's sky blue
# (look::GAME_BOTTOM) filling the square.
icon 288 "$tmp/inner.png"
png -size 512x512 xc:'#A8DAF7' "$tmp/inner.png" -gravity center -composite "$out/icon-maskable-512.png"
echo "wrote $(ls "$out" | wc -l) icons to ${out#"$root"/}/"
