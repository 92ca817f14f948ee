#!/usr/bin/env bash
# Draws the program's icon, a 32 x 32 calendar page in 16 colours, into lunarconv.png.
# Needs ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")"

# A white page with a red top band, two binder rings, a 4 x 3 grid of days with one day
# marked in red, a yellow moon on the band, and a grey shadow on the right and bottom edges.
convert -size 32x32 xc:none +antialias \
  -fill '#808080' -draw 'rectangle 4,5 30,30' \
  -fill '#ffffff' -stroke '#000000' -draw 'rectangle 2,3 28,28' \
  -fill '#c00000' -stroke '#000000' -draw 'rectangle 2,3 28,10' \
  -stroke none -fill '#000000' -draw 'rectangle 8,1 9,6' -draw 'rectangle 21,1 22,6' \
  -fill '#c0c0c0' -draw 'rectangle 7,1 7,5' -draw 'rectangle 20,1 20,5' \
  -fill '#000080' \
  -draw 'rectangle 5,13 8,15'  -draw 'rectangle 11,13 14,15' -draw 'rectangle 17,13 20,15' -draw 'rectangle 23,13 26,15' \
  -draw 'rectangle 5,18 8,20'  -draw 'rectangle 11,18 14,20' -draw 'rectangle 23,18 26,20' \
  -draw 'rectangle 5,23 8,25'  -draw 'rectangle 11,23 14,25' -draw 'rectangle 17,23 20,25' -draw 'rectangle 23,23 26,25' \
  -fill '#ff0000' -draw 'rectangle 17,18 20,20' \
  -fill '#ffff00' -draw 'rectangle 13,5 16,8' \
  -colors 16 -type PaletteAlpha PNG8:lunarconv.png
