#!/usr/bin/env bash
# Renders the SVG sources in res/ to the PNGs beside them. The PNGs are committed, so that neither the build nor the
# editor needs an SVG renderer; run this after changing a source. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../res"

for source in icons/*.svg cursors/*.svg; do
    rsvg-convert "$source" --output "${source%.svg}.png"
    rsvg-convert "$source" --zoom 2 --output "${source%.svg}@2x.png"
done

for size in 16 32 48 256; do
    rsvg-convert icons/stelvarion.svg --width $size --height $size --output icons/stelvarion-$size.png
done
