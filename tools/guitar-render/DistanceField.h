#pragma once

#include "Mask.h"

#include <vector>

namespace fingrove {

// Signed distance in pixels from every pixel to the edge of a mask: positive
// inside, negative outside. Bindings, rims and bevels are bands of it.
class DistanceField {
public:
    explicit DistanceField(const Mask& mask);

    // Outside the mask's area everything counts as far outside.
    float At(int x, int y) const
    {
        const int i = x - m_area.x(), j = y - m_area.y();
        if (i < 0 || j < 0 || i >= m_width || j >= m_height)
            return -1e6f;
        return m_distance[size_t(j) * size_t(m_width) + size_t(i)];
    }
    // Direction of steepest increase (into the shape), not normalised.
    void Gradient(int x, int y, double* gx, double* gy) const;

private:
    // Position of pixel (x, y) in the row-by-row grids; both lie inside the area.
    size_t Index(int x, int y) const { return size_t(y) * size_t(m_width) + size_t(x); }
    // Squared distance from each pixel to the nearest pixel where `feature` is true.
    std::vector<double> SquaredDistance(const std::vector<bool>& feature) const;

    QRect m_area;
    int m_width;
    int m_height;
    std::vector<float> m_distance;
};

} // namespace fingrove
