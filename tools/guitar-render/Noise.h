#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fingrove {

// Smooth value noise and its fractal sums, the same for the same seed on every
// machine, so a picture renders identically each build.
class Noise {
public:
    explicit Noise(std::uint32_t seed);

    // A value in 0..1 for each lattice point; the lattice repeats every Period points.
    double Lattice(int x, int y) const
    {
        return m_table[std::size_t(y & (Period - 1)) * Period + std::size_t(x & (Period - 1))];
    }
    // Smoothly interpolated lattice values, 0..1.
    double Value(double x, double y) const;
    // Sum of `octaves` layers, each twice as fine and half as strong; 0..1.
    double Fractal(double x, double y, int octaves) const;

private:
    static constexpr int Period = 512;
    std::vector<float> m_table;
};

} // namespace fingrove
