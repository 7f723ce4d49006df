#!/usr/bin/env bash
# Serves the web build on this machine: tools/web-serve.sh [PORT [FOLDER]], then open
# http://localhost:PORT/ (add ?lang=fr, ?debug or ?seed=3 as the desktop's flags).
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"
folder="${2:-out/web}"
[ -f "$folder/index.html" ] || { echo "no $folder/index.html: run tools/web-build.sh first" >&2; exit 1; }
echo "Plinketo on http://localhost:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$folder"
