// Colours of text that stay readable on their background, whatever the palette: the
// contrast ratio of the Web Content Accessibility Guidelines, at least 4.5:1 for text.
#pragma once

#include <QColor>

inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours, from 1 (the same luminance) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// `wanted` itself when it reaches `ratio` against `background`; else `wanted` mixed toward
// black or white, whichever stands further from the background, just far enough.
QColor ReadableOn(const QColor& wanted, const QColor& background, double ratio = kReadableContrast);

// `from` moved toward `to` by `share` (0: `from`, 1: `to`).
QColor Mix(const QColor& from, const QColor& to, double share);
