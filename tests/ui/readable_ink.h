#pragma once

#include <QRgb>

#include <algorithm>
#include <cmath>

// An ink made readable on a face, by the rule the look follows: a tenth
// darker at a time until it reaches WCAG 2's 4.5:1 on it, black at worst.
namespace readable_ink {

// WCAG 2's contrast ratio, worked out here on its own.
inline double contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb colour) {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour))
            + 0.0722 * linear(qBlue(colour));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline QRgb readableOn(QRgb ink, QRgb face)
{
    while (contrast(ink, face) < 4.5 && ink != qRgb(0, 0, 0))
        ink = qRgb(qRed(ink) * 9 / 10, qGreen(ink) * 9 / 10, qBlue(ink) * 9 / 10);
    return ink;
}

} // namespace readable_ink
