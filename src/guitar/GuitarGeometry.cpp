#include "guitar/GuitarGeometry.h"

#include "util/Rounding.h"
#include "util/TextNumbers.h"
#include "util/Twips.h"

#include <cmath>

namespace fingrove {

GuitarGeometry::GuitarGeometry(const GuitarDescription& d, QSize bitmapPixels,
                               const GuitarView& view)
    : m_view(view), m_bitmap(bitmapPixels)
{
    m_mirrorAdjust = view.Mirror == -1 ? d.MirrorAdjust : 0;
    m_fileFactor = d.ScaleFactor / 10.0;
    m_pictureFactor = view.ScaleSize * m_fileFactor;

    // Horizontal values follow the horizontal screen factor, vertical ones the
    // vertical factor, as the picture itself is stretched.
    const double sx = view.ScreenScaleX * m_pictureFactor;
    const double sy = view.ScreenScaleY * m_pictureFactor;
    for (int i = 0; i < Neck::Strings; ++i) {
        m_pegX[size_t(i)] = Round(d.PegX[size_t(i)] * sx);
        m_pegY[size_t(i)] = Round(d.PegY[size_t(i)] * sy);
    }
    m_coords[1] = Round(d.Coords[1] * sx);
    m_coords[2] = Round(d.Coords[2] * sx);
    for (int k = 3; k <= 6; ++k)
        m_coords[size_t(k)] = Round(d.Coords[size_t(k)] * sy);
    m_nutPosition = Round(d.NutPosition * sx);
    m_numberFrets = d.NumberFrets;
    m_fretDistance.assign(size_t(m_numberFrets) + 1, 0);
    m_fretDistance[0] = m_coords[1];
    for (int k = 1; k <= m_numberFrets && size_t(k) < d.FretDistance.size(); ++k)
        m_fretDistance[size_t(k)] = Round(d.FretDistance[size_t(k)] * sx);

    m_shapeWidth = Round((m_coords[5] - m_coords[4]) / double(Neck::Strings - 1));
    m_middlePosition = Round((m_coords[4] + m_coords[5]) / 2.0);
    SizeWindow(bitmapPixels);
}

int GuitarGeometry::ScaleSizeFromSetting(const QString& text)
{
    const long size = ValInt(text);
    return size >= 1 && size <= 4 ? int(size) : 2;
}

void GuitarGeometry::SizeWindow(QSize bitmapPixels)
{
    const double bitmapWidth = PixelsToTwips(bitmapPixels.width());
    const double bitmapHeight = PixelsToTwips(bitmapPixels.height());
    const double sx = m_view.ScreenScaleX * m_pictureFactor;
    const double sy = m_view.ScreenScaleY * m_pictureFactor;
    const double zoomed = bitmapWidth * sx;
    if (m_view.ScreenWidth > zoomed / 2.0) {
        // The user's size zooms the picture inside a window of the picture's own size.
        const double width = bitmapWidth * m_view.ScreenScaleX * m_fileFactor;
        const double aspect =
            bitmapPixels.height() > 0 ? double(bitmapPixels.width()) / bitmapPixels.height() : 1.0;
        m_window = {width, width / aspect};
    } else {
        m_window = {zoomed / 2.0 + m_nutPosition, 1.5 * m_view.MainInnerHeight};
    }
    // The part shown is centred vertically in the bitmap (moved by the mirror
    // correction); this is how far the window's top lies below the bitmap's top.
    const double shownHeight = sy > 0.0 ? m_window.height() / sy : 0.0;
    m_verticalAdjust = Round(sy * (m_mirrorAdjust + (bitmapHeight - shownHeight) / 2.0));
}

QRectF GuitarGeometry::SourceRect() const
{
    const double sx = m_view.ScreenScaleX * m_pictureFactor;
    const double sy = m_view.ScreenScaleY * m_pictureFactor;
    if (sx <= 0.0 || sy <= 0.0)
        return {};
    return {0.0, TwipsToPixels(m_verticalAdjust / sy), TwipsToPixels(m_window.width() / sx),
            TwipsToPixels(m_window.height() / sy)};
}

double GuitarGeometry::FretLine(int fret) const
{
    return fret == 0 ? m_coords[1] : m_coords[1] + double(m_fretDistance[size_t(fret)]);
}

double GuitarGeometry::StringY(int string, double x) const
{
    // Two straight lines, one along each outer string, through the nut and the
    // second reference point; the strings between are spread in whole steps.
    const double run = m_coords[2] - m_coords[1];
    const double t = run != 0.0 ? (x - m_coords[1]) / run : 0.0;
    const double treble = m_coords[4] + (m_coords[3] - m_coords[4]) * t; // string 6
    const double bass = m_coords[5] + (m_coords[6] - m_coords[5]) * t;   // string 1
    const int step = Round((bass - treble) / double(Neck::Strings - 1));
    return bass - double(step) * (string - 1);
}

QPointF GuitarGeometry::MarkerCentre(int string, int fret) const
{
    const double x = fret == 0 ? m_coords[1] : (FretLine(fret - 1) + FretLine(fret)) / 2.0;
    return {x, StringY(string, x) - m_verticalAdjust};
}

QPointF GuitarGeometry::MarkerPlacement(int string, int fret) const
{
    const QPointF centre = MarkerCentre(string, fret);
    return {centre.x() - m_view.Orientation * m_shapeWidth / 2.0,
            centre.y() - m_view.Mirror * m_shapeWidth / 2.0};
}

QRectF GuitarGeometry::MarkerRect(int string, int fret) const
{
    const QPointF corner = MarkerPlacement(string, fret);
    return ToWindow(corner.x(), corner.y(), m_shapeWidth, m_shapeWidth);
}

QRectF GuitarGeometry::PegRect(int index) const
{
    const double width = std::abs(2.1 * m_shapeWidth);
    const int height = Round(1.8 * m_shapeWidth);
    const int y = m_pegY[size_t(index)];
    int hang = 0;
    if (y < 0 && m_view.Mirror == 1)
        hang = height;
    else if (y >= 0 && m_view.Mirror == -1)
        hang = -height;
    const double left = m_pegX[size_t(index)] - m_view.Orientation * 1.05 * m_shapeWidth;
    const double top = std::abs(y) - m_verticalAdjust - hang;
    return ToWindow(left, top, width, height);
}

QRectF GuitarGeometry::LabelRect(int string) const
{
    const double width = 1.5 * m_shapeWidth;
    const double height = m_shapeWidth;
    const double left = m_coords[1] - m_shapeWidth - (m_view.Orientation == 1 ? width : 0.0);
    double top = m_coords[5] + (6.0 * height - (m_coords[5] - m_coords[4])) / 2.0 -
                 string * m_shapeWidth - m_verticalAdjust;
    if (m_view.Mirror == -1)
        top += m_shapeWidth;
    return ToWindow(left, top, width, height);
}

QSizeF GuitarGeometry::CapoSize() const
{
    return {double(m_shapeWidth), m_coords[6] - m_coords[3] + m_shapeWidth / 2.0};
}

QRectF GuitarGeometry::CapoRect(int capoFret) const
{
    // It starts at the marker of the string nearest the window's top.
    const QRectF string1 = MarkerRect(1, capoFret);
    const QRectF topMarker = m_view.Mirror == -1 ? string1 : MarkerRect(6, capoFret);
    return {string1.left(), topMarker.top() - m_shapeWidth / 4.0, CapoSize().width(),
            CapoSize().height()};
}

QRectF GuitarGeometry::ToWindow(double left, double top, double width, double height) const
{
    // In a frame that runs right to left (or bottom to top) a control's left (top)
    // lands at the window's width (height) less that value.
    const double x = m_view.Orientation == -1 ? m_window.width() - left : left;
    const double y = m_view.Mirror == -1 ? m_window.height() - top : top;
    return {x, y, width, height};
}

QPointF GuitarGeometry::ToWindow(const QPointF& placing) const
{
    return {m_view.Orientation == -1 ? m_window.width() - placing.x() : placing.x(),
            m_view.Mirror == -1 ? m_window.height() - placing.y() : placing.y()};
}

} // namespace fingrove
