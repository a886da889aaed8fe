/*
 * Draws twelve note circles from the array SetCircles stores, and reports which circle a mouse
 * press falls in. Setting new circles clears the played mark, and MarkPlayed turns any box outside
 * 0..11 into -1, which marks none. Each repaint works out the circle geometry from the widget's
 * current width and height.
 */
#include "tasks/NoteStrip.h"

#include "util/Rounding.h"

#include <QMouseEvent>
#include <QPainter>

namespace fingrove {

NoteStrip::NoteStrip(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(22);
}

void NoteStrip::SetCircles(const std::array<NoteCircle, 12>& circles)
{
    m_circles = circles;
    m_played = -1;
    update();
}

void NoteStrip::MarkPlayed(int box)
{
    m_played = box >= 0 && box < 12 ? box : -1;
    update();
}

QRectF NoteStrip::BoxRect(int box) const
{
    // Each circle gets a slot of width/12. Its diameter is the smaller of slot and height, less 3,
    // and it is centred in its slot. At 240 by 22 the slot is 20 and the size 17, so box 1 starts
    // at x 21.5, y 2.5.
    const double pitch = width() / 12.0;
    const double size = std::min(pitch - 3.0, height() - 3.0);
    return QRectF(box * pitch + (pitch - size) / 2, (height() - size) / 2, size, size);
}

int NoteStrip::BoxAt(int x) const
{
    // The quotient is clamped to 0..11, so a press at or beyond either edge still names a circle.
    return std::clamp(Int(x / (width() / 12.0)), 0, 11);
}

void NoteStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 12; ++k) {
        const NoteCircle& c = m_circles[static_cast<size_t>(k)];
        const QRectF box = BoxRect(k);
        const bool opaque = c.InScale || c.InChord;
        p.setPen(Qt::NoPen);
        p.setBrush(c.InScale ? QColor(0, 255, 255) : opaque ? QColor(235, 235, 235) : Qt::white);
        p.drawEllipse(box);
        if (c.InChord) {
            p.setBrush(QBrush(QColor(40, 40, 40), Qt::DiagCrossPattern));
            p.drawEllipse(box);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(c.IsRoot ? QPen(QColor(230, 200, 0), 2.5) : QPen(Qt::black, 1));
        p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
        if (k == m_played) {
            const double inset = box.width() / 4;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(220, 30, 30));
            p.drawEllipse(box.adjusted(inset, inset, -inset, -inset));
        }
    }
}

void NoteStrip::mousePressEvent(QMouseEvent* event)
{
    emit BoxPressed(BoxAt(int(event->position().x())));
}

} // namespace fingrove
