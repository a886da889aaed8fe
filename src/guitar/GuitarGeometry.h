#pragma once

#include "guitar/GuitarDescription.h"
#include "theory/Neck.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <array>
#include <vector>

namespace fingrove {

// How the guitar picture is shown: the screen factors, the user's size and the view.
struct GuitarView {
    double ScreenScaleX = 1.0;    // ScreenScale.X
    double ScreenScaleY = 1.0;    // ScreenScale.Y
    int ScaleSize = 2;            // the user's size, 1..4
    int Orientation = 1;          // 1 right-handed, -1 left-handed
    int Mirror = 1;               // 1 lap view, -1 mirror view
    double ScreenWidth = 0.0;     // twips; decides between the two ways of sizing the window
    double MainInnerHeight = 0.0; // twips; the window's height when the picture is zoomed far
};

// Where the guitar window, its picture, note markers, peg buttons, string
// labels and capo bar go for one guitar description, bitmap size and view. Pure
// numbers in window twips; the window turns them into pixels and widgets.
//
// Two frames: the placing frame is the window's own coordinate system laid over
// the painted picture (x runs right to left for a left-handed guitar, y bottom to
// top in mirror view); window rectangles have their origin at the window's top
// left corner, x to the right, y down, with positive width and height.
class GuitarGeometry {
public:
    GuitarGeometry(const GuitarDescription& description, QSize bitmapPixels,
                   const GuitarView& view);

    // The user's size from its stored text: anything but 1..4 counts as 2.
    static int ScaleSizeFromSetting(const QString& text);

    int Orientation() const { return m_view.Orientation; }
    int Mirror() const { return m_view.Mirror; }
    int ScaleSize() const { return m_view.ScaleSize; }
    double FileFactor() const { return m_fileFactor; }
    double PictureFactor() const { return m_pictureFactor; }
    int MirrorAdjust() const { return m_mirrorAdjust; }

    int ShapeWidth() const { return m_shapeWidth; }
    int MiddlePosition() const { return m_middlePosition; }
    int VerticalAdjust() const { return m_verticalAdjust; }
    int NutPosition() const { return m_nutPosition; }
    int NumberFrets() const { return m_numberFrets; }

    // Scaled description values (placing frame, before VerticalAdjust).
    int Coords(int key) const { return m_coords[size_t(key)]; } // 1..6
    int PegX(int index) const { return m_pegX[size_t(index)]; } // 0..5
    int PegY(int index) const { return m_pegY[size_t(index)]; }
    // Distance of fret line k from the nut; for k = 0 the nut's x itself.
    int FretDistance(int fret) const { return m_fretDistance[size_t(fret)]; }
    // x of fret line k: the nut for 0, else the nut's x plus the fret's distance.
    double FretLine(int fret) const;

    // The window's size, and the part of the bitmap (in pixels) stretched over it
    // before it is mirrored for a left-handed guitar and flipped for mirror view.
    QSizeF WindowSize() const { return m_window; }
    QRectF SourceRect() const;

    // Centre of the marker of string 1..6 at fret 0..NumberFrets in the placing frame
    // (y already moved up by VerticalAdjust), and its left/top there.
    QPointF MarkerCentre(int string, int fret) const;
    QPointF MarkerPlacement(int string, int fret) const;
    // The marker's square in window twips.
    QRectF MarkerRect(int string, int fret) const;
    // Peg button of string index + 1, and the label of string 1..6, in window twips.
    QRectF PegRect(int index) const;
    QRectF LabelRect(int string) const;
    double LabelFontSize() const { return m_shapeWidth / 22.0; }
    QSizeF CapoSize() const;
    // The capo bar on fret `capoFret` (1..NumberFrets), in window twips.
    QRectF CapoRect(int capoFret) const;

    // A rectangle whose left/top corner is given in the placing frame, in window twips.
    QRectF ToWindow(double left, double top, double width, double height) const;
    // A point of the placing frame in window twips.
    QPointF ToWindow(const QPointF& placing) const;

private:
    double StringY(int string, double x) const;
    void SizeWindow(QSize bitmapPixels);

    GuitarView m_view;
    double m_fileFactor = 0.0;
    double m_pictureFactor = 0.0;
    int m_mirrorAdjust = 0;
    std::array<int, 7> m_coords{};
    std::array<int, Neck::Strings> m_pegX{};
    std::array<int, Neck::Strings> m_pegY{};
    std::vector<int> m_fretDistance;
    int m_numberFrets = 0;
    int m_nutPosition = 0;
    int m_shapeWidth = 0;
    int m_middlePosition = 0;
    int m_verticalAdjust = 0;
    QSizeF m_window;
    QSize m_bitmap;
};

} // namespace fingrove
