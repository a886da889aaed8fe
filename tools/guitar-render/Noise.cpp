/*
 * Smooth value noise built from a 512×512 table of hashed per-point values, filled once in the
 * constructor from the seed using integer arithmetic alone. Value interpolates the four lattice
 * points around a position with an eased weight, and Fractal adds octaves of Value together.
 */
#include "Noise.h"

#include <cmath>

namespace fingrove {

namespace {

std::uint32_t Mix(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

double Fade(double t)
{
    // The quintic 6t⁵ − 15t⁴ + 10t³ runs from 0 to 1, with zero first and second derivatives at
    // both ends, so neighbouring cells join without creases.
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

} // namespace

Noise::Noise(std::uint32_t seed) : m_table(size_t(Period) * Period)
{
    for (int y = 0; y < Period; ++y) {
        for (int x = 0; x < Period; ++x) {
            // x and y are each multiplied by an odd constant and hashed, with the seed folded into
            // the inner hash, so neighbouring points and different seeds get unrelated values.
            const std::uint32_t h = Mix(static_cast<std::uint32_t>(x) * 0x9E3779B1U ^
                                        Mix(static_cast<std::uint32_t>(y) * 0x85EBCA77U ^ seed));
            // The low 24 bits fit exactly in a float's mantissa and are scaled to 0..1.
            m_table[size_t(y) * Period + size_t(x)] = float((h & 0xFFFFFFU) / double(0xFFFFFF));
        }
    }
}

double Noise::Value(double x, double y) const
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double u = Fade(x - fx);
    const double v = Fade(y - fy);
    const double a = Lattice(ix, iy);
    const double b = Lattice(ix + 1, iy);
    const double c = Lattice(ix, iy + 1);
    const double d = Lattice(ix + 1, iy + 1);
    // The expanded form of bilinear interpolation: it gives a at u = v = 0, b at u = 1 and v = 0,
    // c at u = 0 and v = 1, and d at u = v = 1.
    return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
}

double Noise::Fractal(double x, double y, int octaves) const
{
    double sum = 0.0;
    double weight = 0.5;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * Value(x, y);
        total += weight;
        // The offsets keep the lattices of successive octaves from lining up at the origin.
        x = x * 2.0 + 17.31;
        y = y * 2.0 + 5.17;
        weight *= 0.5;
    }
    // Dividing by the summed weights keeps the result in 0..1 whatever the octave count.
    return sum / total;
}

} // namespace fingrove
