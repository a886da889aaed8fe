#pragma once

#include "util/Twips.h"

namespace fingrove {

// The factors that fit the windows, designed for a screen of 12000 x 9000 twips
// (800 x 600 pixels), to the real screen and to the main window's current width.
class ScreenScale {
public:
    static constexpr double DesignWidth = 12000.0;
    static constexpr double DesignHeight = 9000.0;
    // The most the window's own factor (K) may shrink or grow the layout.
    static constexpr double MaxFactor = 16.0;

    // Screen size in twips; the main window's current and recorded full width;
    // twips a pixel across and down (15 on a screen of 96 pixels an inch).
    ScreenScale(double screenWidthTwips, double screenHeightTwips, long formWidth,
                long fullFormWidth, double twipsPerPixelX = TwipsPerPixel,
                double twipsPerPixelY = TwipsPerPixel);

    // The main window's own factor: its width against the width it was recorded at.
    double K() const { return m_k; }
    double X() const { return m_x; }
    double Y() const { return m_y; }
    double PixelX() const { return m_pixelX; }
    double PixelY() const { return m_pixelY; }
    // Every scaled font size is multiplied by this.
    double FontScale() const { return m_y; }
    // The top of a chord diagram's drawing.
    int DiagramTop() const;
    // True when windows must rescale their controls.
    bool Rescales() const { return m_x != 1.0 || m_y != 1.0; }

private:
    double m_k;
    double m_x;
    double m_y;
    double m_pixelX;
    double m_pixelY;
};

} // namespace fingrove
