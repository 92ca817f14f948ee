/*
 * Clamps the left edge and picks among three tops, adding sizes to edges because QRect's right()
 * and bottom() are one pixel short.
 */
#include "ui/picker/PopupPlacement.h"

#include <algorithm>

QPoint DropDownPlace(const QRect& anchor, const QSize& size, const QRect& area) {
    const int lastLeft = area.left() + area.width() - size.width();
    const int lastTop = area.top() + area.height() - size.height();
    const int left = std::max(area.left(), std::min(anchor.left(), lastLeft));
    const int below = anchor.top() + anchor.height();
    const int above = anchor.top() - size.height();
    int top = 0;
    if (below <= lastTop)
        top = below;
    else if (above >= area.top())
        top = above;
    else
        top = lastTop;  // over the anchor
    // With area top 0 and height 600, a 700-high popup has lastTop -100, raised here to 0.
    return {left, std::max(area.top(), top)};
}
