#!/usr/bin/env bash
# Renders assets/ui/*.png from sources.json: 256 x 256 RGBA, transparent around the artwork.
# Needs node/npm, rsvg-convert (librsvg2-bin) and ImageMagick's convert (imagemagick).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$here/../../assets/ui"
size=256
big=1024   # rendered this large first, then trimmed and scaled down

cd "$here"
[ -d node_modules/@iconify-json ] || npm ci --no-audit --no-fund

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
node build-svg.js "$tmp" >/dev/null

mkdir -p "$out"
rm -f "$out"/*.png
count=0
while IFS=$'\t' read -r name svg margin trim; do
  [ -n "$name" ] || continue
  rsvg-convert -w "$big" -h "$big" -a -f png -o "$tmp/big.png" "$tmp/$svg"
  inner=$(awk -v s="$size" -v m="$margin" 'BEGIN { printf "%d", s * (1 - 2 * m) + 0.5 }')
  fit=()
  if [ "$trim" = 1 ]; then fit=(-bordercolor none -border 2 -trim +repage); fi
  convert "$tmp/big.png" "${fit[@]}" -resize "${inner}x${inner}" \
    -background none -gravity center -extent "${size}x${size}" \
    -strip -define png:exclude-chunks=date,time "PNG32:$out/$name"
  count=$((count + 1))
done < "$tmp/jobs.tsv"
echo "wrote $count pictures to assets/ui/"
