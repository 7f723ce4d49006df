#!/bin/bash
# Builds every picture of the game into assets/StreamingAssets/ from the source list (sources/*.tsv), then
# checks them.
#   ./make-photos.sh               all pictures
#   ./make-photos.sh Pomme kiwi3   only these photos (a stem means its four variants)
# Needs node and npm, rsvg-convert (Debian: librsvg2-bin), ImageMagick (convert, identify) and apt-get/dpkg for
# the Debian picture sets, which ./fetch-sets.sh unpacks here once.
set -euo pipefail
cd "$(dirname "$0")"
for tool in node rsvg-convert convert identify; do
  command -v "$tool" >/dev/null || { echo "make-photos: $tool is missing" >&2; exit 1; }
done
[ -d node_modules/@iconify-json ] || npm ci --no-audit --no-fund
./fetch-sets.sh
node make-photos.mjs "$@"
node check-photos.mjs
