#include "ui/picker/ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Mix(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb(), b = to.toRgb();
    const auto channel = [share](double x, double y) { return x + (y - x) * share; };
    return QColor::fromRgbF(static_cast<float>(channel(a.redF(), b.redF())),
                            static_cast<float>(channel(a.greenF(), b.greenF())),
                            static_cast<float>(channel(a.blueF(), b.blueF())));
}

QColor ReadableOn(const QColor& wanted, const QColor& background, double ratio) {
    if (ContrastRatio(wanted, background) >= ratio) return wanted;
    // Toward white for a colour lighter than the background, else toward black; toward the
    // other end only when that one cannot reach the ratio (white text on a mid blue).
    const bool lighter = Luminance(wanted) > Luminance(background);
    QColor extreme = lighter ? QColor(Qt::white) : QColor(Qt::black);
    if (ContrastRatio(extreme, background) < ratio) extreme = lighter ? QColor(Qt::black) : QColor(Qt::white);
    // On the way to the extreme the ratio only grows once past the background's luminance:
    // the least share that reaches it.
    constexpr int kSteps = 64;
    for (int step = 1; step < kSteps; ++step) {
        const QColor mixed = Mix(wanted, extreme, double(step) / kSteps);
        if (ContrastRatio(mixed, background) >= ratio) return mixed;
    }
    return extreme;
}
