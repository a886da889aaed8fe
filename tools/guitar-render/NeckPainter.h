#pragma once

#include "Canvas.h"
#include "GuitarLayout.h"
#include "Mask.h"

namespace fingrove {

// The fretboard with its binding, position dots, fret wires and the nut.
class NeckPainter {
public:
    NeckPainter(Canvas& canvas, const GuitarLayout& layout);

    Mask Silhouette() const;
    // The board stands above the top and shades it.
    void PaintShadowOnBody(const Mask& body);
    void PaintBoard();
    void PaintDots();
    void PaintFrets();
    void PaintNut();

private:
    // Distance from (x, y) to the nearer long edge of the board; negative outside.
    double EdgeDistance(double x, double y) const;
    void PaintDot(double cx, double cy, double radius);

    Canvas& m_canvas;
    const GuitarLayout& m_layout;
};

} // namespace fingrove
