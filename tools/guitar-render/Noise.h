#pragma once

#include <cstdint>

namespace fingrove {

// Smooth value noise and its fractal sums, the same for the same seed on every
// machine, so a picture renders identically each build.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_seed(seed) {}

    // A value in 0..1 for each lattice point.
    double Lattice(int x, int y) const;
    // Smoothly interpolated lattice values, 0..1.
    double Value(double x, double y) const;
    // Sum of `octaves` layers, each twice as fine and half as strong; 0..1.
    double Fractal(double x, double y, int octaves) const;

private:
    std::uint32_t m_seed;
};

} // namespace fingrove
