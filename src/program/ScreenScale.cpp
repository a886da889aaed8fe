#include "program/ScreenScale.h"

#include "util/Rounding.h"

#include <algorithm>

namespace fingrove {

namespace {

// The window's width against its recorded full width. Both come from the
// settings file: a width that is not positive counts as unknown, and a factor
// beyond MaxFactor either way as far as it goes.
double WidthFactor(long formWidth, long fullFormWidth)
{
    if (formWidth <= 0 || fullFormWidth <= 0)
        return 1.0;
    return std::clamp(double(formWidth) / double(fullFormWidth), 1.0 / ScreenScale::MaxFactor,
                      ScreenScale::MaxFactor);
}

} // namespace

ScreenScale::ScreenScale(double screenWidthTwips, double screenHeightTwips, long formWidth,
                         long fullFormWidth, double twipsPerPixelX, double twipsPerPixelY)
    : m_k(WidthFactor(formWidth, fullFormWidth)), m_x(screenWidthTwips * m_k / DesignWidth),
      m_y(screenHeightTwips * m_k / DesignHeight), m_pixelX(TwipsPerPixel / twipsPerPixelX),
      m_pixelY(TwipsPerPixel / twipsPerPixelY)
{
}

int ScreenScale::DiagramTop() const
{
    return Round(220 * m_y);
}

} // namespace fingrove
