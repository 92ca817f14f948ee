/*
 * Replaces characters one for one, so a text keeps its length and the positions in it.
 */
#include "text/HalfWidth.h"

namespace {
constexpr char16_t kFullWidthFirst = u'\uFF01', kFullWidthLast = u'\uFF5E';
// 0xFF01 - 0x21 = 0xFEE0, so the full-width 2, U+FF12, becomes U+0032.
constexpr char16_t kFullWidthOffset = kFullWidthFirst - u'!';
static_assert(kFullWidthLast - kFullWidthOffset == u'~');
}  // namespace

QChar HalfWidth(QChar c) {
    if (c.unicode() >= kFullWidthFirst && c.unicode() <= kFullWidthLast)
        return QChar(static_cast<char16_t>(c.unicode() - kFullWidthOffset));
    if (c == u'\u3000') return u' ';  // the ideographic space
    if (c == u'\u3002') return u'.';  // the ideographic full stop
    return c;
}

QString HalfWidth(QString text) {
    for (QChar& c : text) c = HalfWidth(c);
    return text;
}
