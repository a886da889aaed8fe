#pragma once

#include "Rgb.h"

#include <QImage>

namespace fingrove {

// The picture being painted: a 32-bit image with pixel-level mixing helpers.
// Pixel (x, y) covers the square from (x, y) to (x + 1, y + 1); its centre is
// at (x + 0.5, y + 0.5).
class Canvas {
public:
    Canvas(int width, int height);

    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
    QRect Rect() const { return m_image.rect(); }
    // The pixels round a shape, with a margin for its bevels and shadows, inside the picture.
    QRect Around(const QRectF& shape, int margin) const
    {
        return shape.toAlignedRect().adjusted(-margin, -margin, margin, margin).intersected(Rect());
    }

    Rgb At(int x, int y) const;
    void Set(int x, int y, const Rgb& colour);
    // Mixes `colour` over the pixel with opacity `alpha` (0..1); outside pixels are ignored.
    void Blend(int x, int y, const Rgb& colour, double alpha);
    // Darkens the pixel: 0 leaves it, 1 makes it black.
    void Darken(int x, int y, double amount);

private:
    QImage m_image;
};

} // namespace fingrove
