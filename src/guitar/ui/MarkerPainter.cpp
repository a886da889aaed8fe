#include "guitar/ui/MarkerPainter.h"

#include <QPainter>
#include <QRadialGradient>

namespace fingrove {

namespace {

QColor Colour(uint32_t rgb)
{
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

// A colour of the same hue lifted towards white (highlights of dark fills too).
QColor Lifted(const QColor& colour, double amount)
{
    return QColor::fromRgbF(float(colour.redF() + (1.0 - colour.redF()) * amount),
                            float(colour.greenF() + (1.0 - colour.greenF()) * amount),
                            float(colour.blueF() + (1.0 - colour.blueF()) * amount));
}

QColor Lowered(const QColor& colour, double amount)
{
    return QColor::fromRgbF(float(colour.redF() * (1.0 - amount)),
                            float(colour.greenF() * (1.0 - amount)),
                            float(colour.blueF() * (1.0 - amount)));
}

} // namespace

void MarkerPainter::Paint(QPainter& painter, const QRectF& square, const MarkerState& marker)
{
    if (!marker.Visible || square.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double border = std::max(1, marker.BorderWidth);
    const QColor edge = Colour(marker.BorderColour);
    // The marker's outline, half a pixel in so that it stays inside the square.
    const QRectF outer = square.adjusted(0.5, 0.5, -0.5, -0.5);
    const QPointF centre = square.center();
    const double radius = outer.width() / 2.0;

    if (marker.Solid) {
        const QColor fill = Colour(marker.FillColour);
        // Light falls from the upper left: a bright spot there, the rim in shade.
        QRadialGradient body(centre + QPointF(-0.35 * radius, -0.4 * radius), 1.45 * radius);
        body.setColorAt(0.0, Lifted(fill, 0.55));
        body.setColorAt(0.45, fill);
        body.setColorAt(1.0, Lowered(fill, 0.38));
        painter.setPen(Qt::NoPen);
        painter.setBrush(body);
        painter.drawEllipse(outer);

        // The border in its own colour, drawn inside the disc.
        if (marker.BorderColour != marker.FillColour) {
            QPen ring(edge, border);
            painter.setPen(ring);
            painter.setBrush(Qt::NoBrush);
            const double in = 0.5 + border / 2.0;
            painter.drawEllipse(square.adjusted(in, in, -in, -in));
        }

        // A glint near the top.
        const QRectF glint(centre.x() - 0.55 * radius, centre.y() - 0.82 * radius, 1.1 * radius,
                           0.7 * radius);
        QRadialGradient shine(glint.center(), glint.width() / 2.0);
        shine.setColorAt(0.0, QColor(255, 255, 255, 190));
        shine.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shine);
        painter.drawEllipse(glint);

        // A fine dark rim keeps the disc crisp on bright wood and strings.
        painter.setPen(QPen(QColor(0, 0, 0, 170), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(outer);
    } else {
        // An offered position: a ring with a dark halo so it reads on any wood.
        const double in = 0.5 + border / 2.0;
        const QRectF ring = square.adjusted(in, in, -in, -in);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 0, 0, 140), border + 1.6));
        painter.drawEllipse(ring);
        painter.setPen(QPen(edge, border));
        painter.drawEllipse(ring);
    }
    painter.restore();
}

} // namespace fingrove
