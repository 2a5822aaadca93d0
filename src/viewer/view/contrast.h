#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// How well one colour reads on another: the contrast ratio of the Web Content Accessibility
// Guidelines, from 1 (the same lightness) to 21 (black on white). Body text wants 4.5,
// large text and drawn shapes 3.
namespace Contrast {

inline double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

inline double ratio(const QColor &one, const QColor &other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace Contrast
