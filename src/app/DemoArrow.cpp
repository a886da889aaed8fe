/*
 * Draws a white arrow with a black outline in a small child widget of the window. PointAt moves
 * the widget so its top-left corner, the arrow's tip, lands on the point, and raises the widget
 * above its siblings.
 */
#include "app/DemoArrow.h"

#include <QPainter>
#include <QPainterPath>

namespace fingrove {

namespace {

// The arrow's size in pixels, its tip at the widget's top-left corner.
constexpr int ArrowWidth = 14;
constexpr int ArrowHeight = 22;

} // namespace

DemoArrow::DemoArrow(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("DemoPointer"));
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAttribute(Qt::WA_NoSystemBackground, true);
    setFocusPolicy(Qt::NoFocus);
    // Two extra pixels each way leave room for the outline at the far edges.
    resize(ArrowWidth + 2, ArrowHeight + 2);
}

void DemoArrow::PointAt(QPoint tip)
{
    move(tip);
    raise();
    show();
}

void DemoArrow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath arrow;
    // The path starts one pixel in, so the outline is not cut off at the tip.
    arrow.moveTo(1, 1);
    arrow.lineTo(1, ArrowHeight - 4);
    arrow.lineTo(5, ArrowHeight - 8);
    arrow.lineTo(9, ArrowHeight);
    arrow.lineTo(12, ArrowHeight - 2);
    arrow.lineTo(8, ArrowHeight - 9);
    arrow.lineTo(ArrowWidth, ArrowHeight - 9);
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
}

} // namespace fingrove
