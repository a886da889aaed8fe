#include "program/ScreenScale.h"

#include "util/Rounding.h"

namespace fingrove {

ScreenScale::ScreenScale(double screenWidthTwips, double screenHeightTwips, long formWidth,
                         long fullFormWidth, double twipsPerPixelX, double twipsPerPixelY)
    : m_k(fullFormWidth != 0 ? double(formWidth) / double(fullFormWidth) : 1.0),
      m_x(screenWidthTwips * m_k / DesignWidth), m_y(screenHeightTwips * m_k / DesignHeight),
      m_pixelX(TwipsPerPixel / twipsPerPixelX), m_pixelY(TwipsPerPixel / twipsPerPixelY)
{
}

int ScreenScale::DiagramTop() const
{
    return Round(220 * m_y);
}

} // namespace fingrove
