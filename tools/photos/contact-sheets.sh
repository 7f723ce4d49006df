#!/bin/bash
# Renders one contact sheet per category: out/contact-sheets/<category>.png (every row: its English name and its
# four pictures side by side), and the same sheets cut into parts of ROWS_PER_PART rows
# (<category>-partN.png), which are easier to read on a screen. Pictures are shown at 200 px, about the size of a
# card on a phone held at arm's length.
#   ./contact-sheets.sh                 every category
#   ./contact-sheets.sh Fruits Plats    only these
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
photos="${PHOTOS_OUT:-$repo/assets/StreamingAssets}"
out="$repo/out/contact-sheets"
per="${ROWS_PER_PART:-8}"
thumb=200
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

make_row() { # category row english p0 p1 p2 p3
  local cat="$1" row="$2" name="$3"; shift 3
  local tiles=()
  for p in "$@"; do
    if [ -f "$photos/$p.jpg" ]; then
      tiles+=( \( "$photos/$p.jpg" -resize ${thumb}x${thumb} -gravity south -background white -splice 0x22 \
        -pointsize 15 -fill '#555' -annotate +0+3 "$p" +gravity \) )
    else
      tiles+=( \( -size ${thumb}x$((thumb + 22)) xc:'#ff4040' -gravity center -pointsize 20 -fill white -annotate 0 "MISSING $p" \) )
    fi
  done
  convert \( -size 250x$((thumb + 22)) xc:white -gravity center -pointsize 24 -fill '#222' \
      -annotate 0 "$(printf '%d. %s' "$row" "$name")" \) "${tiles[@]}" -background white -gravity west -splice 6x0 +append \
      -bordercolor '#dddddd' -border 0x2 "$work/$cat-$(printf %03d "$row").png"
}
export -f make_row
export photos work thumb

cats=("$@")
[ ${#cats[@]} -gt 0 ] || mapfile -t cats < <(tail -n +2 "$here/catalogue.tsv" | cut -f1 | uniq)
for cat in "${cats[@]}"; do
  grep -q "^$cat"$'\t' "$here/catalogue.tsv" || { echo "contact-sheets: no category $cat" >&2; exit 1; }
done
tail -n +2 "$here/catalogue.tsv" | grep -E "^($(IFS='|'; echo "${cats[*]}"))"$'\t' | tr '\t' '\n' |
  xargs -d '\n' -n 7 -P "$(nproc)" bash -c 'make_row "$@"' _

for cat in "${cats[@]}"; do
  mapfile -t rows < <(ls "$work/$cat-"*.png | sort)
  convert "${rows[@]}" -append "$out/$cat.png"
  part=1
  for ((i = 0; i < ${#rows[@]}; i += per)); do
    convert "${rows[@]:i:per}" -append "$out/$cat-part$part.png"
    part=$((part + 1))
  done
done
# The celebration pictures.
convert "$photos/Images0.jpg" "$photos/Images1.jpg" "$photos/Images2.jpg" -resize ${thumb}x${thumb} +append "$out/Images.png"
echo "contact sheets in $out"
