#!/usr/bin/env bash
# Compares two screenshot galleries picture by picture: lists every picture that is missing from one
# of them or whose pixels differ (with the number of differing pixels), and exits 1 if there is any.
# Usage: tools/compare-galleries.sh BEFORE_DIR AFTER_DIR
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: tools/compare-galleries.sh BEFORE_DIR AFTER_DIR"; exit 2; }
before=$1 after=$2
command -v compare > /dev/null || { echo "ImageMagick's compare is needed (apt-get install imagemagick)"; exit 2; }
differ=0 same=0
while IFS= read -r name; do
  if [ ! -f "$before/$name" ] || [ ! -f "$after/$name" ]; then
    echo "only in one gallery: $name"; differ=$((differ + 1)); continue
  fi
  if cmp -s "$before/$name" "$after/$name"; then same=$((same + 1)); continue; fi
  # Same pixels may still be written as different bytes; only differing pixels count.
  pixels=$(compare -metric AE "$before/$name" "$after/$name" null: 2>&1 || true)
  if [ "$pixels" = "0" ]; then same=$((same + 1)); else echo "$pixels pixels differ: $name"; differ=$((differ + 1)); fi
done < <( (cd "$before" && find . -name '*.png'; cd "$after" && find . -name '*.png') | sed 's#^\./##' | sort -u)
echo "$same pictures identical, $differ differ"
[ "$differ" -eq 0 ]
