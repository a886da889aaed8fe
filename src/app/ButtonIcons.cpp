/*
 * Draws the main window's button icons in code. Each function hands a painting lambda to Draw,
 * which paints it once onto a transparent high-density pixmap and wraps that in a QIcon.
 * Coordinates are in a 32 by 32 space, and every icon uses Ink for some stroke or fill.
 */
#include "app/ButtonIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace fingrove {

namespace {

const QColor Ink(236, 240, 248);

// Draws on a 32 x 32 canvas at twice the pixel density.
QIcon Draw(const std::function<void(QPainter&)>& paint)
{
    // 64 device pixels at ratio 2 make the painter's logical canvas 32 by 32, which keeps edges
    // sharp on screens scaled by two.
    QPixmap picture(64, 64);
    picture.setDevicePixelRatio(2.0);
    // A new QPixmap's pixels are undefined, so it is cleared before painting.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    p.end();
    return QIcon(picture);
}

} // namespace

QIcon ButtonIcons::Midi()
{
    // A five-pin MIDI socket.
    return Draw([](QPainter& p) {
        p.setPen(QPen(Ink, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 12, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        // Five pins lie about 7.5 units from the centre at (16, 16), inside the 12-unit ring, and
        // the small rectangle below them is the socket's notch.
        const QPointF pins[] = {{8.5, 17}, {10.5, 11}, {16, 8.5}, {21.5, 11}, {23.5, 17}};
        for (const QPointF& pin : pins)
            p.drawEllipse(pin, 1.9, 1.9);
        p.drawRect(QRectF(13.5, 23, 5, 3));
    });
}

QIcon ButtonIcons::Strum()
{
    // A plectrum.
    return Draw([](QPainter& p) {
        // Three curves from the tip at (16, 29), mirrored about x = 16. The path is filled orange,
        // then outlined in Ink.
        QPainterPath shape;
        shape.moveTo(16, 29);
        shape.cubicTo(7, 20, 3, 11, 6, 6);
        shape.cubicTo(9, 2, 23, 2, 26, 6);
        shape.cubicTo(29, 11, 25, 20, 16, 29);
        p.fillPath(shape, QColor(236, 150, 70));
        p.setPen(QPen(Ink, 1.6));
        p.drawPath(shape);
    });
}

QIcon ButtonIcons::Tuner()
{
    // A tuning fork.
    return Draw([](QPainter& p) {
        p.setPen(QPen(Ink, 2.6, Qt::SolidLine, Qt::RoundCap));
        QPainterPath fork;
        fork.moveTo(10, 4);
        fork.lineTo(10, 15);
        // The cubic's midpoint is ((10+30+66+22)/8, (15+63+63+15)/8) = (16, 19.5), so the handle
        // starts exactly at the bottom of the U.
        fork.cubicTo(10, 21, 22, 21, 22, 15);
        fork.lineTo(22, 4);
        p.drawPath(fork);
        p.drawLine(QPointF(16, 19.5), QPointF(16, 29));
    });
}

QIcon ButtonIcons::GuitarPicture()
{
    // A guitar body with its neck.
    return Draw([](QPainter& p) {
        p.setPen(QPen(Ink, 1.6));
        p.setBrush(QColor(196, 132, 70));
        p.drawEllipse(QPointF(11, 22), 7.5, 7);
        p.drawEllipse(QPointF(16.5, 16.5), 5.5, 5);
        p.setBrush(QColor(40, 30, 20));
        p.drawEllipse(QPointF(12.5, 20.5), 2.2, 2.2);
        p.setPen(QPen(Ink, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(17, 15), QPointF(27, 5));
    });
}

QIcon ButtonIcons::Sequencer()
{
    // A grid of chord cells.
    return Draw([](QPainter& p) {
        p.setPen(QPen(Ink, 1.6));
        p.setBrush(Qt::NoBrush);
        // Two rows of three cells, 8.5 units apart: x starts at 4, 12.5 and 21, so the last cell
        // ends at 28.
        for (int r = 0; r < 2; ++r) {
            for (int col = 0; col < 3; ++col)
                p.drawRoundedRect(QRectF(4 + col * 8.5, 8 + r * 9, 7, 7.5), 1.5, 1.5);
        }
    });
}

QIcon ButtonIcons::Sound(bool on)
{
    // A loudspeaker, with waves when sound is on and a cross when it is off.
    return Draw([on](QPainter& p) {
        QPainterPath speaker;
        speaker.moveTo(5, 12);
        speaker.lineTo(10, 12);
        speaker.lineTo(17, 6);
        speaker.lineTo(17, 26);
        speaker.lineTo(10, 20);
        speaker.lineTo(5, 20);
        speaker.closeSubpath();
        p.fillPath(speaker, Ink);
        p.setBrush(Qt::NoBrush);
        if (on) {
            p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
            // Qt arc angles are in sixteenths of a degree. Each wave starts at -60 degrees and
            // spans 120, centred on the speaker's right.
            p.drawArc(QRectF(15, 10, 8, 12), -60 * 16, 120 * 16);
            p.drawArc(QRectF(14, 6, 14, 20), -60 * 16, 120 * 16);
        } else {
            p.setPen(QPen(QColor(255, 110, 110), 2.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(20, 12), QPointF(27, 20));
            p.drawLine(QPointF(27, 12), QPointF(20, 20));
        }
    });
}

QIcon ButtonIcons::Pause()
{
    return Draw([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        // Two 5-unit bars at x 9 and 18 leave a 4-unit gap, and together they are centred on x =
        // 16.
        p.drawRoundedRect(QRectF(9, 7, 5, 18), 1.5, 1.5);
        p.drawRoundedRect(QRectF(18, 7, 5, 18), 1.5, 1.5);
    });
}

} // namespace fingrove
