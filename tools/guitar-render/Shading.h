#pragma once

#include "Rgb.h"

#include <cmath>

namespace fingrove {

// One light for the whole picture: from the upper left, in front of the guitar.
// x runs right, y down, z towards the viewer; normals are unit vectors.
struct SurfaceNormal {
    double x = 0.0;
    double y = 0.0;
    double z = 1.0;
};

// The normal of a surface that slopes away down the gradient (gx, gy) of a
// distance field, tilted by `tilt` (0 flat, 1 on edge).
inline SurfaceNormal TiltedNormal(double gx, double gy, double tilt)
{
    const double len = std::hypot(gx, gy) + 1e-9;
    return {-gx / len * tilt, -gy / len * tilt, std::sqrt(1.0 - tilt * tilt)};
}

inline double Lambert(const SurfaceNormal& n)
{
    constexpr double lx = -0.36, ly = -0.62, lz = 0.697;
    return std::max(0.0, n.x * lx + n.y * ly + n.z * lz);
}

// Blinn highlight towards a viewer straight in front.
inline double Highlight(const SurfaceNormal& n, double power)
{
    constexpr double lx = -0.36, ly = -0.62, lz = 0.697;
    double hx = lx, hy = ly, hz = lz + 1.0;
    const double len = std::sqrt(hx * hx + hy * hy + hz * hz);
    hx /= len;
    hy /= len;
    hz /= len;
    return std::pow(std::max(0.0, n.x * hx + n.y * hy + n.z * hz), power);
}

// A cylinder seen from the front, `across` running -1..1 over its width, lying
// along the direction (dx, dy).
inline SurfaceNormal CylinderNormal(double across, double dx, double dy)
{
    const double a = std::clamp(across, -1.0, 1.0);
    const double z = std::sqrt(std::max(0.0, 1.0 - a * a));
    // The side direction is the lying direction turned a quarter.
    return {-dy * a, dx * a, z};
}

// Polished metal: it mirrors a bright room above and a darker floor below,
// tinted by the metal's own colour, with a hard highlight.
inline Rgb Metal(const SurfaceNormal& n, const Rgb& tint, double shine = 1.0)
{
    const double sky = SmoothStep(-0.9, 0.6, -n.y * 0.8 - n.x * 0.35 + n.z * 0.3);
    const Rgb floor = tint * 0.32;
    Rgb c = floor.Mix(tint * 1.02, sky);
    c = c * (0.55 + 0.55 * Lambert(n));
    const double glint = Highlight(n, 40.0) * shine;
    return c.Mix(Rgb{255, 255, 252}, Clamp01(glint));
}

// A lacquered or oiled surface: diffuse colour and a soft gloss.
inline Rgb Lit(const Rgb& colour, const SurfaceNormal& n, double gloss = 0.25, double power = 30.0)
{
    Rgb c = colour * (0.45 + 0.75 * Lambert(n));
    return c.Mix(Rgb{255, 250, 240}, Clamp01(gloss * Highlight(n, power)));
}

} // namespace fingrove
