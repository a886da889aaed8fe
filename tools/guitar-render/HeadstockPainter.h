#pragma once

#include "Canvas.h"
#include "GuitarLayout.h"
#include "Mask.h"

namespace fingrove {

// The headstock's face and its tuners: posts or slotted rollers, and the keys
// standing out at its sides.
class HeadstockPainter {
public:
    HeadstockPainter(Canvas& canvas, const GuitarLayout& layout);

    Mask Silhouette() const;
    void PaintKeys();
    void PaintFace();
    void PaintPosts();
    // The tops of the posts, over the strings wound round them.
    void PaintPostTops();

private:
    // y of the headstock's edge at x on one side (+1 below the strings, -1 above).
    double EdgeY(double x, double side) const;
    void PaintChromeKey(double x, double edge, double tip, double side);
    void PaintPearlKey(double x, double edge, double tip, double side);
    void PaintTrussCover();
    void PaintSlots();

    Canvas& m_canvas;
    const GuitarLayout& m_layout;
    Mask m_face;
};

} // namespace fingrove
