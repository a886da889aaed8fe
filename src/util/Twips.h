#pragma once

#include <QPointF>
#include <QRectF>

namespace fingrove {

// Window layouts, guitar descriptions and stored window sizes are in twips; Qt
// places widgets in device-independent pixels. A pixel is 15 twips on the
// 96 dpi screen the layouts were designed for, and Qt's high-DPI scaling turns
// device-independent pixels into the real screen's pixels, so this one factor
// is the whole conversion.
inline constexpr double TwipsPerPixel = 15.0;

constexpr double TwipsToPixels(double twips)
{
    return twips / TwipsPerPixel;
}

constexpr double PixelsToTwips(double pixels)
{
    return pixels * TwipsPerPixel;
}

inline QPointF TwipsToPixels(const QPointF& twips)
{
    return twips / TwipsPerPixel;
}

inline QPointF PixelsToTwips(const QPointF& pixels)
{
    return pixels * TwipsPerPixel;
}

inline QRectF TwipsToPixels(const QRectF& twips)
{
    return {TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
            TwipsToPixels(twips.height())};
}

inline QRectF PixelsToTwips(const QRectF& pixels)
{
    return {PixelsToTwips(pixels.x()), PixelsToTwips(pixels.y()), PixelsToTwips(pixels.width()),
            PixelsToTwips(pixels.height())};
}

} // namespace fingrove
