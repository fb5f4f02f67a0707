#!/usr/bin/env bash
# Renders the start screen's background from startscreen.svg into the JPEG the
# shell embeds. Needs rsvg-convert (librsvg2-bin) and convert (imagemagick).
set -euo pipefail
cd "$(dirname "$0")"
png=$(mktemp --suffix=.png)
trap 'rm -f "$png"' EXIT
rsvg-convert --width 595 --height 369 startscreen.svg -o "$png"
convert "$png" -strip -quality 88 -sampling-factor 4:2:0 startscreen.jpg
