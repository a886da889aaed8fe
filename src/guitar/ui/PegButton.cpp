/*
 * A hand-painted peg button with two halves. A left-button press picks the half under the pointer
 * and emits Up or Down at once, so each press is one step and release emits nothing. Hover and
 * press state are kept per half and repainted only when they change; release clears the press and
 * works out the hover again.
 */
#include "guitar/ui/PegButton.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace fingrove {

PegButton::PegButton(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    // The widget is not opaque, so the parent shows through beyond the rounded corners.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

PegButton::Half PegButton::HalfAt(const QPointF& point) const
{
    // A point outside the widget gives None, so a press there emits nothing.
    if (!rect().contains(point.toPoint()))
        return Half::None;
    // For a button 30 high, y 14.9 is the upper half and y 15 the lower.
    return point.y() < height() / 2.0 ? Half::Upper : Half::Lower;
}

void PegButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (!isEnabled())
        p.setOpacity(0.45);
    const QRectF body = QRectF(rect()).adjusted(1.0, 1.0, -1.0, -1.0);
    // The corner radius is 28% of the shorter side of the body.
    const double radius = std::min(body.width(), body.height()) * 0.28;
    const double middle = body.center().y();

    // A green key with a lit top edge.
    QLinearGradient green(body.topLeft(), body.bottomLeft());
    green.setColorAt(0.0, QColor(120, 214, 120));
    green.setColorAt(0.5, QColor(46, 160, 67));
    green.setColorAt(1.0, QColor(24, 104, 42));
    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);
    p.fillPath(shape, green);

    // The half under the mouse lights up; a pressed half darkens.
    const auto shade = [&](Half half, const QColor& colour) {
        QRectF part = body;
        if (half == Half::Upper)
            part.setBottom(middle);
        else
            part.setTop(middle);
        p.save();
        p.setClipPath(shape);
        p.fillRect(part, colour);
        p.restore();
    };
    // The hover light is skipped while a half is pressed, so the press shade is not lightened.
    if (isEnabled() && m_hover != Half::None && m_pressed == Half::None)
        shade(m_hover, QColor(255, 255, 255, 55));
    if (m_pressed != Half::None)
        shade(m_pressed, QColor(0, 0, 0, 70));

    p.setPen(QPen(QColor(10, 60, 22), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.setPen(QPen(QColor(10, 60, 22, 170), 1.0));
    p.drawLine(QPointF(body.left() + radius * 0.5, middle),
               QPointF(body.right() - radius * 0.5, middle));

    // The arrows.
    const double w = std::min(body.width() * 0.34, body.height() * 0.36);
    const double h = w * 0.55;
    const double x = body.center().x();
    const double upY = body.top() + (middle - body.top()) / 2.0;
    const double downY = middle + (body.bottom() - middle) / 2.0;
    QPolygonF up{QPointF(x - w / 2, upY + h / 2), QPointF(x + w / 2, upY + h / 2),
                 QPointF(x, upY - h / 2)};
    QPolygonF down{QPointF(x - w / 2, downY - h / 2), QPointF(x + w / 2, downY - h / 2),
                   QPointF(x, downY + h / 2)};
    p.setPen(QPen(QColor(8, 48, 18), 0.8));
    p.setBrush(QColor(245, 255, 240));
    p.drawPolygon(up);
    p.drawPolygon(down);
}

void PegButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // Other buttons go to QWidget's default handling.
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = HalfAt(event->position());
    update();
    if (m_pressed == Half::Upper)
        emit Up();
    else if (m_pressed == Half::Lower)
        emit Down();
}

void PegButton::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = Half::None;
    m_hover = HalfAt(event->position());
    update();
}

void PegButton::mouseMoveEvent(QMouseEvent* event)
{
    const Half half = HalfAt(event->position());
    if (half != m_hover) {
        m_hover = half;
        update();
    }
}

void PegButton::leaveEvent(QEvent*)
{
    m_hover = Half::None;
    update();
}

} // namespace fingrove
