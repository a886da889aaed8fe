#pragma once

#include "Canvas.h"
#include "GuitarLayout.h"

#include <QPointF>
#include <functional>

namespace fingrove {

// The six strings: from their posts over the nut and the saddle to the bridge,
// with the shadows they throw.
class StringPainter {
public:
    // `saddleX` and `endX` say where string j crosses the saddle and where it ends
    // (or goes into the tie block); `tieEnd` where a tied string's knot lies.
    StringPainter(Canvas& canvas, const GuitarLayout& layout, std::function<double(int)> saddleX,
                  std::function<double(int)> endX, std::function<double()> tieEnd);

    void PaintShadows();
    void PaintStrings();

private:
    struct Look {
        bool wound = false;
        bool nylon = false;
        Rgb colour;
        double radius = 1.0;
    };
    Look LookOf(int string) const;
    void PaintSegment(QPointF from, QPointF to, const Look& look, double alpha = 1.0);
    void PaintWinding(int string, const Look& look);
    void PaintKnot(int string, const Look& look);
    // How high the string runs above whatever lies under it, at x.
    double Height(double x) const;

    Canvas& m_canvas;
    const GuitarLayout& m_layout;
    std::function<double(int)> m_saddleX;
    std::function<double(int)> m_endX;
    std::function<double()> m_tieEnd;
};

} // namespace fingrove
