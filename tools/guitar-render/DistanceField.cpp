/*
 * Builds a signed distance field from a coverage mask. Pixels with coverage of at least one half
 * count as inside. Two exact squared Euclidean distance transforms give each pixel's distance to
 * the nearest outside pixel and to the nearest inside pixel, and the constructor combines them
 * into one signed value whose zero lies half a pixel from the pixel centres. Partly covered edge
 * pixels take their coverage instead, so the field stays smooth across anti-aliased edges.
 * SquaredDistance runs the one-dimensional Transform down every column first, then along every
 * row.
 */
#include "DistanceField.h"

#include <algorithm>
#include <cmath>

namespace fingrove {

namespace {

// Used as infinity, both for cells with no feature pixel and for the outer breakpoints of the
// parabola envelope.
constexpr double Far = 1e12;

// One line of the exact Euclidean distance transform (lower envelope of parabolas).
void Transform(const double* f, int n, double* d, std::vector<int>& v, std::vector<double>& z)
{
    // v holds the apex positions of the parabolas in the lower envelope and z the breakpoints
    // between them; k indexes the last parabola kept.
    v.assign(size_t(n), 0);
    z.assign(size_t(n) + 1, 0.0);
    int k = 0;
    z[0] = -Far;
    z[1] = Far;
    const auto meet = [&](int q, int p) {
        return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * q - 2.0 * p);
    };
    for (int q = 1; q < n; ++q) {
        double s = meet(q, v[size_t(k)]);
        // Drops parabolas that the new one hides entirely, because their crossing lies at or
        // before their left breakpoint; z[0] = -Far stops this at the first parabola.
        while (s <= z[size_t(k)]) {
            --k;
            s = meet(q, v[size_t(k)]);
        }
        ++k;
        v[size_t(k)] = q;
        z[size_t(k)] = s;
        z[size_t(k) + 1] = Far;
    }
    k = 0;
    // Second pass: walks the envelope left to right and takes for each q the parabola whose
    // interval holds it.
    for (int q = 0; q < n; ++q) {
        while (z[size_t(k) + 1] < q)
            ++k;
        const int p = v[size_t(k)];
        d[q] = double(q - p) * (q - p) + f[p];
    }
}

} // namespace

DistanceField::DistanceField(const Mask& mask)
    : m_area(mask.Area()), m_width(m_area.width()), m_height(m_area.height()),
      m_distance(size_t(m_width) * size_t(m_height))
{
    const int x0 = m_area.x(), y0 = m_area.y();
    std::vector<bool> inside(m_distance.size());
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x)
            inside[size_t(y) * size_t(m_width) + size_t(x)] = mask.At(x0 + x, y0 + y) >= 0.5f;
    }
    std::vector<bool> outside(inside.size());
    for (size_t i = 0; i < inside.size(); ++i)
        outside[i] = !inside[i];
    const std::vector<double> toOutside = SquaredDistance(outside);
    const std::vector<double> toInside = SquaredDistance(inside);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const size_t i = Index(x, y);
            // Subtracting half a pixel puts zero on the edge between pixel centres. For example,
            // an inside pixel beside an outside one has toOutside 1 and gets 0.5, and its outside
            // neighbour gets -0.5.
            double d = inside[i] ? std::sqrt(toOutside[i]) - 0.5 : 0.5 - std::sqrt(toInside[i]);
            const float cover = mask.At(x0 + x, y0 + y);
            // Partly covered pixels near the edge use their coverage: a coverage of 0.75 gives
            // 0.25, so the field follows the anti-aliasing instead of jumping by whole pixels.
            if (cover > 0.0f && cover < 1.0f && std::abs(d) <= 1.0)
                d = cover - 0.5;
            m_distance[i] = float(d);
        }
    }
}

std::vector<double> DistanceField::SquaredDistance(const std::vector<bool>& feature) const
{
    std::vector<double> grid(feature.size());
    for (size_t i = 0; i < feature.size(); ++i)
        grid[i] = feature[i] ? 0.0 : Far;
    // Sized to the longer side so the same buffers serve both the column pass and the row pass.
    const size_t longest = size_t(std::max(m_width, m_height));
    std::vector<double> f(longest);
    std::vector<double> d(longest);
    std::vector<int> v;
    std::vector<double> z;
    for (int x = 0; x < m_width; ++x) {
        for (int y = 0; y < m_height; ++y)
            f[size_t(y)] = grid[Index(x, y)];
        Transform(f.data(), m_height, d.data(), v, z);
        for (int y = 0; y < m_height; ++y)
            grid[Index(x, y)] = d[size_t(y)];
    }
    for (int y = 0; y < m_height; ++y) {
        std::copy_n(&grid[Index(0, y)], m_width, f.begin());
        Transform(f.data(), m_width, d.data(), v, z);
        std::copy_n(d.begin(), m_width, &grid[Index(0, y)]);
    }
    return grid;
}

void DistanceField::Gradient(int x, int y, double* gx, double* gy) const
{
    // Central differences. Neighbours are clamped into the area, so at its border the step is half
    // a one-sided difference.
    const auto at = [this](int px, int py) {
        return At(std::clamp(px, m_area.left(), m_area.right()),
                  std::clamp(py, m_area.top(), m_area.bottom()));
    };
    *gx = (at(x + 1, y) - at(x - 1, y)) * 0.5;
    *gy = (at(x, y + 1) - at(x, y - 1)) * 0.5;
}

} // namespace fingrove
