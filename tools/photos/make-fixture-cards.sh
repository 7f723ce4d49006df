#!/bin/bash
# Builds the cards of the artwork likeness test (tests/catalogue/fixtures/cards/) from their own source list,
# with the same pipeline as the game's pictures.
set -euo pipefail
cd "$(dirname "$0")"
fixtures="$(cd ../../tests/catalogue/fixtures/cards && pwd)"
PHOTOS_SOURCES="$fixtures/sources" PHOTOS_OUT="$fixtures" node make-photos.mjs
