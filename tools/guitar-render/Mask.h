#pragma once

#include <QPainterPath>
#include <QRect>
#include <vector>

namespace fingrove {

// How much of each pixel a shape covers (0..1), over one area of the picture,
// for shadows and outlines. Coordinates are the picture's; outside the area the
// mask is empty.
class Mask {
public:
    explicit Mask(const QRect& area)
        : m_area(area), m_cover(size_t(area.width()) * size_t(area.height()))
    {
    }
    // The antialiased coverage of `path` over `area`.
    static Mask FromPath(const QPainterPath& path, const QRect& area);

    const QRect& Area() const { return m_area; }
    float At(int x, int y) const
    {
        const int i = x - m_area.x(), j = y - m_area.y();
        if (i < 0 || j < 0 || i >= m_area.width() || j >= m_area.height())
            return 0.0f;
        return m_cover[size_t(j) * size_t(m_area.width()) + size_t(i)];
    }
    // `x`, `y` must lie inside the area.
    void Set(int x, int y, float v)
    {
        m_cover[size_t(y - m_area.y()) * size_t(m_area.width()) + size_t(x - m_area.x())] = v;
    }

    // Union with another mask, over this mask's area.
    void Add(const Mask& other);
    // Three box blurs of the given radius: close to a Gaussian.
    void Blur(int radius);
    // The mask moved by whole pixels, over the same area.
    Mask Shifted(int dx, int dy) const;

private:
    static void BlurLine(float* first, int count, int stride, int radius,
                         std::vector<float>& scratch);

    QRect m_area;
    std::vector<float> m_cover;
};

} // namespace fingrove
