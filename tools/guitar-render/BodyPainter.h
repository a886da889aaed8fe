#pragma once

#include "Canvas.h"
#include "DistanceField.h"
#include "GuitarLayout.h"
#include "Mask.h"
#include "WoodTexture.h"

#include <utility>
#include <vector>

namespace fingrove {

// The body seen from the front: the rim or bowl, bindings, the top, the sound
// hole with its rosette, and the bridge with its saddle.
class BodyPainter {
public:
    BodyPainter(Canvas& canvas, const GuitarLayout& layout);

    // What the body covers, rim included.
    Mask Silhouette() const;
    void PaintBody();
    void PaintBridge();
    // Bridge pins or the tie block's knots, which sit on top of the strings.
    void PaintStringEnds();

    // Where a string leaves the bridge, behind the saddle.
    double StringEndX(int string) const;
    double SaddleX(int string) const;
    // The back edge of the tie block of a tied bridge; tied strings end there.
    double TieBlockEnd() const;

private:
    Rgb TopColour(int x, int y, double distance) const;
    void PaintSoundHole();
    Rgb Rosette(double radius, double angle, double x, double y, bool* covered) const;
    QPainterPath BridgeOutline() const;
    void PaintTieBlock();

    Canvas& m_canvas;
    const GuitarLayout& m_layout;
    Mask m_top;
    DistanceField m_field;
    double m_rim;
    WoodTexture m_topWood;
    // Bindings and purflings from the edge inwards: width and colour.
    std::vector<std::pair<double, Rgb>> m_bindings;
    bool m_mosaic = false;
    QPointF m_sheen;
    double m_hole = 0.0;
};

} // namespace fingrove
