#!/bin/bash
# Builds every picture of the game into assets/StreamingAssets/ from sources.tsv, then checks them.
#   ./make-photos.sh               all pictures
#   ./make-photos.sh Pomme kiwi3   only these photos (a stem means its four variants)
# Needs node, rsvg-convert (Debian: librsvg2-bin) and ImageMagick's convert and identify; run `npm ci` first.
set -euo pipefail
cd "$(dirname "$0")"
for tool in node rsvg-convert convert identify; do
  command -v "$tool" >/dev/null || { echo "make-photos: $tool is missing" >&2; exit 1; }
done
[ -d node_modules/@iconify-json ] || { echo "make-photos: run 'npm ci' in tools/photos first" >&2; exit 1; }
node make-photos.mjs "$@"
node check-photos.mjs
