#!/usr/bin/env bash
# Checks that every C++ file follows the checked-in .clang-format; with --fix, formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
# Tracked and new files, as they are in the working tree (a file deleted there is left out).
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.h' '*.cpp' | grep -v '/node_modules/' |
  while IFS= read -r f; do [ -f "$f" ] && echo "$f"; done)
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! clang-format --dry-run -Werror "${files[@]}" 2> "$log"; then
  grep -oE '^[^ :]+\.(h|cpp):' "$log" | sort -u | sed 's/:$/: not formatted/' >&2
  echo "Format them with: tools/check-format.sh --fix" >&2
  exit 1
fi
