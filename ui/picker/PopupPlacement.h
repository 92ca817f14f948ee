// Where a drop-down goes so that it lies whole inside the screen's available area: under its
// anchor, else above it, else over it, as far down as the area lets it; at the anchor's left,
// moved in from the area's right edge.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner of a drop-down of `size` for `anchor` (both in global coordinates) in
// `area`. A drop-down taller or wider than the area starts at the area's top or left.
QPoint DropDownPlace(const QRect& anchor, const QSize& size, const QRect& area);
