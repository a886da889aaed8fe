/*
 * Draws each tool picture with QPainter on a transparent square pixmap. Every shape is placed in a
 * fixed 32-unit space, and the painter's scale maps that space onto the size asked for, so one
 * drawing serves any size.
 */
#include "strums/ui/StrumToolIcons.h"

#include <QPainter>

namespace fingrove {

namespace {

const QColor Sheet(250, 250, 250);
const QColor Outline(60, 60, 60);
const QColor Band(200, 170, 0);
const QColor Pick(220, 0, 0);
const QColor Bar(120, 120, 120);
const QColor Plus(0, 140, 0);

// The plus is centred at (23, 24) in the lower right, leaving the upper left for the bar or dot it
// is drawn over.
void DrawPlus(QPainter& p)
{
    p.setPen(QPen(Plus, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(23, 18), QPointF(23, 30));
    p.drawLine(QPointF(17, 24), QPointF(29, 24));
}

} // namespace

QPixmap StrumToolIcons::Picture(int tool, int size)
{
    // Drawn on a 32 x 32 canvas, scaled to the size asked for.
    QPixmap picture(size, size);
    // QPixmap contents are undefined until filled, so it is cleared to transparent first and only
    // the shapes show.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Example: for size 16 the factor is 0.5, so the sheet rectangle (4, 5, 24, 22) lands at (2,
    // 2.5, 12, 11) pixels.
    p.scale(size / 32.0, size / 32.0);
    switch (tool) {
    case 0:
        // A blank sheet with three strings and evenly spaced picks.
        p.setPen(QPen(Outline, 1.5));
        p.setBrush(Sheet);
        p.drawRect(QRectF(4, 5, 24, 22));
        p.setPen(QPen(Band, 1.5));
        for (const double y : {11.0, 16.0, 21.0})
            p.drawLine(QPointF(6, y), QPointF(26, y));
        p.setPen(Qt::NoPen);
        p.setBrush(Pick);
        p.drawEllipse(QPointF(9, 21), 2.2, 2.2);
        p.drawEllipse(QPointF(16, 16), 2.2, 2.2);
        p.drawEllipse(QPointF(23, 11), 2.2, 2.2);
        break;
    case 1:
        p.setPen(QPen(Bar, 4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(10, 3), QPointF(10, 29));
        DrawPlus(p);
        break;
    case 2:
        p.setPen(Qt::NoPen);
        p.setBrush(Pick);
        p.drawEllipse(QPointF(11, 11), 7, 7);
        DrawPlus(p);
        break;
    // Any tool number outside 0..2 gets the red cross, so an out-of-range number still yields a
    // picture.
    default:
        p.setPen(QPen(Pick, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
        break;
    }
    return picture;
}

} // namespace fingrove
