#pragma once

#include "Canvas.h"
#include "GuitarLayout.h"

namespace fingrove {

// Paints a whole guitar, lying on a dark cloth, lit from the upper left.
class GuitarPainter {
public:
    explicit GuitarPainter(const GuitarLayout& layout) : m_layout(layout) {}

    Canvas Paint() const;

private:
    void PaintBackground(Canvas& canvas) const;

    const GuitarLayout& m_layout;
};

} // namespace fingrove
