#!/bin/bash
# Unpacks the Debian picture sets the pictures draw on into tools/photos/debian-sets/ (not committed):
# tuxpaint-stamps-default (cut-out photographs and drawings), openclipart-svg and openclipart-png (clip art).
# The packages are downloaded with `apt-get download` and unpacked with `dpkg -x`: nothing is installed.
set -euo pipefail
cd "$(dirname "$0")"
dest="debian-sets"
# Pinned, so the pictures rebuild the same (Debian 12's versions).
packages=(tuxpaint-stamps-default=2022.06.04-1 openclipart-svg=1:0.18+dfsg-19 openclipart-png=1:0.18+dfsg-19)
if [ -f "$dest/.complete" ] && [ "$(cat "$dest/.complete")" = "${packages[*]}" ]; then exit 0; fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download "${packages[@]}" >/dev/null)
rm -rf "$dest"
mkdir -p "$dest"
for deb in "$work"/*.deb; do dpkg -x "$deb" "$dest"; done
echo "${packages[*]}" > "$dest/.complete"
echo "picture sets unpacked in tools/photos/$dest"
