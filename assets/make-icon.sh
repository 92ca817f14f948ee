#!/usr/bin/env bash
# Draws the program's icon, a calendar page, in the sizes that it is used in:
#   lunarconv.png                          32 x 32 in 16 colours, the window's own icon
#   hicolor/scalable/apps/lunarconv.svg    the same design as SVG, for menus at any size
#   hicolor/{48x48,64x64,128x128}/apps/lunarconv.png   for menus and launchers
# The design is laid out on a 32 x 32 grid. Each menu size gets an SVG of its own whose
# edges are rounded to whole pixels of that size, with lines at least one pixel wide, so
# the PNGs are sharp; at 32 pixels that SVG gives lunarconv.png pixel for pixel, which the
# script checks. Needs ImageMagick's convert and compare, and rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The 32 x 32 icon: a white page with a red top band, two binder rings, a 4 x 3 grid of
# days with one day marked in red, a yellow moon on the band, and a grey shadow on the
# right and bottom edges.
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
  -colors 16 -type PaletteAlpha -strip -define png:exclude-chunks=date,time PNG8:"$work/lunarconv.png"
# Only a change of the picture replaces the file (another ImageMagick may write the same
# picture in other bytes). No time stamps: the package ships the file as it is.
if [ ! -f lunarconv.png ] || [ "$(compare -metric AE lunarconv.png "$work/lunarconv.png" null: 2>&1 || true)" != 0 ]; then
  cp "$work/lunarconv.png" lunarconv.png
fi

# The same design as SVG rectangles, for an icon of $size pixels. Positions and sizes are
# given on the 32 grid (x, y, width, height) and rounded to pixels of $size.
size=32
px() { echo $(( ($1 * size + 16) / 32 )); }             # 32-grid units to pixels, rounded
line() { local w; w=$(px 1); echo $(( w < 1 ? 1 : w )); }  # a one-unit line, at least 1 px

box() {  # x y width height colour
  echo "  <rect x=\"$(px "$1")\" y=\"$(px "$2")\" width=\"$(px "$3")\" height=\"$(px "$4")\" fill=\"$5\"/>"
}

framed() {  # x y width height colour: a black frame one line wide, filled with colour
  local x y w h l
  x=$(px "$1"); y=$(px "$2"); w=$(px "$3"); h=$(px "$4"); l=$(line)
  echo "  <rect x=\"$x\" y=\"$y\" width=\"$w\" height=\"$h\" fill=\"#000000\"/>"
  echo "  <rect x=\"$((x + l))\" y=\"$((y + l))\" width=\"$((w - 2 * l))\" height=\"$((h - 2 * l))\" fill=\"$5\"/>"
}

svg() {  # the icon as SVG for $size pixels
  echo "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"$size\" height=\"$size\" viewBox=\"0 0 $size $size\">"
  echo "  <title>中西曆轉換</title>"
  box 4 5 27 26 '#808080'                  # shadow
  framed 2 3 27 26 '#ffffff'               # page
  framed 2 3 27 8 '#c00000'                # red band
  box 8 1 2 6 '#000000'; box 21 1 2 6 '#000000'   # binder rings
  box 7 1 1 5 '#c0c0c0'; box 20 1 1 5 '#c0c0c0'   # their highlights
  local x y colour
  for y in 13 18 23; do                    # days
    for x in 5 11 17 23; do
      colour='#000080'
      [ "$x$y" = 1718 ] && colour='#ff0000'   # the marked day
      box "$x" "$y" 4 3 "$colour"
    done
  done
  box 13 5 4 4 '#ffff00'                   # moon
  echo "</svg>"
}

# One design: the SVG drawn at 32 pixels must be the 32 x 32 icon.
size=32
svg >"$work/32.svg"
rsvg-convert "$work/32.svg" -o "$work/32.png"
difference=$(compare -metric AE lunarconv.png "$work/32.png" null: 2>&1 || true)
if [ "$difference" != 0 ]; then
  echo "the SVG drawn at 32 pixels differs from lunarconv.png in $difference pixels" >&2
  exit 1
fi

mkdir -p hicolor/scalable/apps
cp "$work/32.svg" hicolor/scalable/apps/lunarconv.svg
for size in 48 64 128; do
  mkdir -p "hicolor/${size}x${size}/apps"
  svg >"$work/$size.svg"
  rsvg-convert "$work/$size.svg" -o "$work/$size.png"
  # No time stamps or other chunks that change from run to run.
  convert "$work/$size.png" -strip -define png:exclude-chunks=date,time \
    "PNG32:hicolor/${size}x${size}/apps/lunarconv.png"
done
