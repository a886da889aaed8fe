/*
 * Builds coverage masks by rasterising a path into an 8-bit grey image the size of the area and
 * turning each pixel into a float from 0 to 1. Masks can then be merged by taking the larger value
 * per pixel, softened by repeated box blurs, or moved by whole pixels to make drop shadows.
 * Everything works in picture coordinates, so reading a mask outside its own area gives zero.
 */
#include "Mask.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace fingrove {

Mask Mask::FromPath(const QPainterPath& path, const QRect& area)
{
    QImage image(area.size(), QImage::Format_Grayscale8);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // Moving the origin to the area's top-left corner lets the path keep picture coordinates
        // while it lands in the image.
        painter.translate(-area.topLeft());
        painter.drawPath(path);
    }
    // The painter was destroyed at the end of the block above, so all drawing has ended before the
    // scanlines are read.
    Mask mask(area);
    for (int j = 0; j < area.height(); ++j) {
        const uchar* line = image.constScanLine(j);
        for (int i = 0; i < area.width(); ++i)
            mask.m_cover[size_t(j) * size_t(area.width()) + size_t(i)] = line[i] / 255.0f;
    }
    return mask;
}

void Mask::Add(const Mask& other)
{
    // Only pixels in both areas can change, because outside the other mask's area its value is
    // zero and the maximum would leave this mask as it is.
    const QRect common = m_area.intersected(other.m_area);
    for (int y = common.top(); y <= common.bottom(); ++y) {
        for (int x = common.left(); x <= common.right(); ++x)
            Set(x, y, std::max(At(x, y), other.At(x, y)));
    }
}

void Mask::BlurLine(float* first, int count, int stride, int radius, std::vector<float>& scratch)
{
    scratch.resize(size_t(count));
    // The line is copied first because results are written back into the same cells that the
    // running sum still has to read.
    for (int i = 0; i < count; ++i)
        scratch[size_t(i)] = first[size_t(i) * size_t(stride)];
    const float scale = 1.0f / float(2 * radius + 1);
    // Samples past either end count as zero, so a shape fades out towards the area's border.
    const auto at = [&](int i) { return i < 0 || i >= count ? 0.0f : scratch[size_t(i)]; };
    float sum = 0.0f;
    for (int i = -radius; i <= radius; ++i)
        sum += at(i);
    for (int i = 0; i < count; ++i) {
        first[size_t(i) * size_t(stride)] = sum * scale;
        // The window slides one step by adding the sample that enters on the right and dropping
        // the one that leaves on the left, so each output costs constant time. For example, radius
        // 1 averages i-1, i and i+1 with a scale of 1/3.
        sum += at(i + radius + 1) - at(i - radius);
    }
}

void Mask::Blur(int radius)
{
    if (radius <= 0)
        return;
    const int width = m_area.width(), height = m_area.height();
    std::vector<float> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            BlurLine(&m_cover[size_t(y) * size_t(width)], width, 1, radius, scratch);
        for (int x = 0; x < width; ++x)
            BlurLine(&m_cover[size_t(x)], height, width, radius, scratch);
    }
}

Mask Mask::Shifted(int dx, int dy) const
{
    Mask moved(m_area);
    for (int y = m_area.top(); y <= m_area.bottom(); ++y) {
        for (int x = m_area.left(); x <= m_area.right(); ++x)
            moved.Set(x, y, At(x - dx, y - dy));
    }
    return moved;
}

} // namespace fingrove
