#pragma once

#include "guitar/MarkerState.h"

#include <QRectF>

class QPainter;

namespace fingrove {

// Paints a note marker into its square: a held note as a glossy disc in its
// fill colour, an offered position as a ring; the border lies inside the square.
class MarkerPainter {
public:
    static void Paint(QPainter& painter, const QRectF& square, const MarkerState& marker);
};

} // namespace fingrove
