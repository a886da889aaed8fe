/*
 * Reads and writes the canvas image's 32-bit scanline words directly through At and Set. Blend and
 * Darken build on these, but first skip pixels outside the picture and amounts that would change
 * nothing.
 */
#include "Canvas.h"

namespace fingrove {

Canvas::Canvas(int width, int height) : m_image(width, height, QImage::Format_RGB32)
{
    m_image.fill(Qt::black);
}

Rgb Canvas::At(int x, int y) const
{
    // No bounds check here or in Set: callers must pass a pixel inside the image.
    return Rgb::From(reinterpret_cast<const QRgb*>(m_image.constScanLine(y))[x]);
}

void Canvas::Set(int x, int y, const Rgb& colour)
{
    reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = colour.ToQRgb();
}

void Canvas::Blend(int x, int y, const Rgb& colour, double alpha)
{
    if (!Contains(x, y) || alpha <= 0.0)
        return;
    Set(x, y, alpha >= 1.0 ? colour : At(x, y).Mix(colour, alpha));
}

void Canvas::Darken(int x, int y, double amount)
{
    if (!Contains(x, y) || amount <= 0.0)
        return;
    Set(x, y, At(x, y) * (1.0 - Clamp01(amount)));
}

} // namespace fingrove
