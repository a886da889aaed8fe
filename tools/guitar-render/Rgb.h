/*
 * Colour arithmetic on double channels that may leave 0..255 partway through a calculation and are
 * clamped only when turned back into a QRgb. It also holds the clamping and smoothstep helpers
 * that the painters use for coverage and shading ramps.
 */
#pragma once

#include <QColor>
#include <QRgb>
#include <algorithm>

namespace fingrove {

// A colour with fractional channels 0..255, for shading arithmetic.
struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;

    static Rgb From(QRgb c) { return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))}; }
    static Rgb From(const QColor& c)
    {
        return {double(c.red()), double(c.green()), double(c.blue())};
    }

    QRgb ToQRgb() const
    {
        // Rounds to the nearest value and clamps, so overshoots from lighting saturate instead of
        // wrapping.
        const auto channel = [](double v) { return int(std::clamp(v + 0.5, 0.0, 255.0)); };
        return qRgb(channel(r), channel(g), channel(b));
    }

    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(const Rgb& o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(double k) const { return {r * k, g * k, b * k}; }
    Rgb operator*(const Rgb& o) const
    {
        // Works as a filter: a channel of 255 in o leaves this channel unchanged, and 0 removes
        // it.
        return {r * o.r / 255.0, g * o.g / 255.0, b * o.b / 255.0};
    }

    // This colour moved towards `other` by `t` (0 keeps this, 1 gives `other`).
    Rgb Mix(const Rgb& other, double t) const { return *this + (other - *this) * t; }
    // Weights the channels with the standard Rec. 601 luma coefficients.
    double Luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

inline double Clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

inline double SmoothStep(double edge0, double edge1, double v)
{
    // Hermite easing between the two edges; for example, v halfway between them gives 0.5, and
    // values beyond either edge give 0 or 1.
    const double t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

} // namespace fingrove
