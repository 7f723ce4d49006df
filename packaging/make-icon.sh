#!/usr/bin/env bash
# Draws the desktop icon com.vornholt.plinketo.png (256 × 256) from the game's own card back and magnifier.
# The PNG is committed; run this again only after the interface pictures change. Needs ImageMagick.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
ui="$here/../assets/ui"
# The card sits a little inside the square, as desktop icons do, and the magnifier overlaps its corner:
# the game is about looking closely at pictures.
convert -size 256x256 xc:none \
  \( "$ui/card_back.png" -resize 236x236 \) -gravity center -composite \
  \( "$ui/mode_normal.png" -resize 140x140 \) -gravity southeast -geometry +4+4 -composite \
  -depth 8 -strip -define png:exclude-chunks=date,time "$here/com.vornholt.plinketo.png"
