/*
 * Draws the working chord from RunContext as a diagram, either onto a pixmap sized for a screen's
 * pixel ratio or onto any painter. Picture makes the device-sized pixmap, and Draw builds one
 * ChordDiagram for the selected record. Draw then paints the page colour, the grid, the dots and
 * fret number, the label, and finally a border. Lines are snapped to whole device pixels so they
 * stay sharp. DrawChordWithLabel also changes the chord's bank number as a side effect.
 */
#include "guitar/ui/ChordGraphics.h"

#include "guitar/ChordDiagram.h"
#include "run/RunContext.h"
#include "theory/ChordObject.h"
#include "util/Twips.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace fingrove {

namespace {

// Converts points to pixels on a 96-per-inch screen.
constexpr double PixelsPerPoint = 96.0 / 72.0;
// The first fret's number is at most this share of a fret space high.
constexpr double NumberShare = 0.62;

QColor Colour(uint32_t rgb)
{
    // ORing in the alpha byte makes every colour fully opaque.
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

// A coordinate moved so that a line `width` device pixels wide covers whole
// device pixels.
double Snap(double value, double dpr, double width)
{
    // A line of odd device-pixel width must be centred on a pixel centre and an even one on a
    // pixel edge. With dpr 1 and width 1, the value 10.3 gives round(9.8) + 0.5 = 10.5, so the
    // line covers exactly pixel 10.
    const double device = value * dpr;
    const double half = std::fmod(width, 2.0) >= 1.0 ? 0.5 : 0.0;
    return (std::round(device - half) + half) / dpr;
}

double DeviceRatio(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    // A painter without a device, or a ratio below 1, is treated as ratio 1.
    return device ? std::max(1.0, device->devicePixelRatioF()) : 1.0;
}

} // namespace

ChordGraphics::ChordGraphics(RunContext& context, int capoFretPosition)
    : m_context(context), m_capo(capoFretPosition)
{
}

void ChordGraphics::FindMinFret(int& min, int& minplus, int& max) const
{
    ChordDiagram::FindMinFret(m_context.Chord(), m_capo, min, minplus, max);
}

QColor ChordGraphics::PageColour(int page)
{
    return Colour(ChordDiagram::PageColour(page));
}

QPixmap ChordGraphics::DrawChordNoLabel(QSize size, qreal dpr) const
{
    return Picture(size, dpr, 0);
}

QPixmap ChordGraphics::DrawChordWithLabel(int pictureIndex, QSize size, qreal dpr)
{
    ChordObject& chord = m_context.Chord();
    // Pictures are grouped VisibleChords to a bank, so indices 0 to VisibleChords - 1 select bank
    // 1. This changes the shared chord's bank.
    chord.SetBankNumber(1 + pictureIndex / ChordObject::VisibleChords);
    return Picture(size, dpr, chord.BankNumber());
}

QPixmap ChordGraphics::Picture(QSize size, qreal dpr, int page) const
{
    // Ratios below 1 are raised to 1, and each device dimension is rounded up and kept at least 1:
    // 75 by 90 at ratio 1.5 becomes 113 by 135.
    dpr = std::max<qreal>(1.0, dpr);
    const QSize device(std::max(1, int(std::ceil(size.width() * dpr))),
                       std::max(1, int(std::ceil(size.height() * dpr))));
    QPixmap picture(device);
    // With the ratio set, Draw paints in device-independent units.
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    Draw(painter, QSizeF(size), page);
    return picture;
}

void ChordGraphics::Draw(QPainter& painter, QSizeF size, int page) const
{
    // The stored chords' label sits in a band of DiagramTop twips.
    const double top = page > 0 ? TwipsToPixels(m_context.Run.DiagramTop) : 0.0;
    // One diagram serves the grid, dots and label, all computed from the selected record, the capo
    // and the size.
    const ChordDiagram diagram(m_context.Chord().Record(m_context.Chord().Selection()), m_capo,
                               size, top);
    painter.save();
    if (page > 0)
        painter.fillRect(QRectF(QPointF(0, 0), size), PageColour(page));
    DrawGrid(painter, diagram);
    DrawDots(painter, diagram);
    if (page > 0)
        DrawLabel(painter, diagram);
    // A single-line border round the picture.
    const double dpr = DeviceRatio(painter);
    // The border is a whole number of device pixels: at ratio 1.5 it is 2/1.5 logical pixels,
    // which is 2 device pixels.
    const double line = 1.0 / dpr * std::round(dpr);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(64, 64, 64), line));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is inset by half the line width so the whole stroke stays inside the picture.
    painter.drawRect(
        QRectF(QPointF(0, 0), size).adjusted(line / 2, line / 2, -line / 2, -line / 2));
    painter.restore();
}

void ChordGraphics::DrawGrid(QPainter& painter, const ChordDiagram& diagram) const
{
    painter.save();
    painter.fillRect(diagram.GridBox(), Qt::white);
    const double dpr = DeviceRatio(painter);
    // Pen width is kept in device pixels for snapping and divided by dpr for the painter, which
    // works in logical units.
    const double width = std::round(dpr); // one device pixel per screen pixel
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, width / dpr, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& line : diagram.StringLines()) {
        // Strings are vertical, so only their x is snapped. Frets are horizontal, so their y and
        // both ends are snapped.
        const double x = Snap(line.x1(), dpr, width);
        painter.drawLine(QLineF(x, line.y1(), x, line.y2()));
    }
    for (const QLineF& line : diagram.FretLineSegments()) {
        const double y = Snap(line.y1(), dpr, width);
        painter.drawLine(QLineF(Snap(line.x1(), dpr, width), y, Snap(line.x2(), dpr, width), y));
    }
    painter.restore();
}

void ChordGraphics::DrawDots(QPainter& painter, const ChordDiagram& diagram) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);

    // The stroke grows with the dot radius but is never thinner than 1 pixel.
    const double line = std::max(1.0, diagram.DotRadius() * 0.35);
    for (const ChordDiagram::Mark& mark : diagram.Marks()) {
        switch (mark.Kind) {
        case ChordDiagram::MarkKind::Muted:
            painter.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(mark.Stroke);
            break;
        case ChordDiagram::MarkKind::Open:
            painter.setPen(QPen(Qt::black, line));
            painter.setBrush(Qt::white);
            // The radius is shrunk by half the stroke so the outer edge of an open ring matches a
            // fretted dot of the same radius.
            painter.drawEllipse(mark.Centre, mark.Radius - line / 2, mark.Radius - line / 2);
            break;
        case ChordDiagram::MarkKind::Fretted:
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            painter.drawEllipse(mark.Centre, mark.Radius, mark.Radius);
            break;
        }
    }

    // The first fret shown, in red italics at the top left corner of the first
    // fret space (so that it leaves the open and muted marks of the nut end
    // alone); drawn last so that it always reads. Its size follows the screen's
    // font scale but never outgrows a fret space of the diagram.
    QFont number = painter.font();
    number.setItalic(true);
    number.setWeight(QFont::DemiBold);
    // For example, a fret spacing of 20 caps the size at 12.4, which rounds to 12 pixels; the
    // result is never below 6 pixels.
    const double wanted = ChordDiagram::NumberPoints * m_context.Run.FontScale * PixelsPerPoint;
    number.setPixelSize(
        std::max(6, int(std::lround(std::min(wanted, NumberShare * diagram.FretSpacing())))));
    // A white edge keeps it legible across the lines of the grid.
    QPainterPath text;
    const QFontMetricsF metrics(number);
    // capTop is the gap between the ascent line and the top of the capitals. Subtracting it puts
    // the capitals' top 1.5 pixels below the first fret line, which lies DotRadius below Top().
    const double capTop = metrics.ascent() - metrics.capHeight();
    const double firstLine = diagram.Top() + diagram.DotRadius();
    text.addText(QPointF(1.0, firstLine + 1.5 - capTop + metrics.ascent()), number,
                 QString::number(diagram.FirstFret()));
    // The white stroke is drawn first and the red fill over it, so only the outer half of the
    // stroke shows as an edge.
    painter.strokePath(text, QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(text, QColor(220, 0, 0));

    painter.restore();
}

QFont ChordGraphics::LabelFont(const QFont& base, const QString& label, double width)
{
    QFont font = base;
    font.setItalic(false);
    font.setBold(true);
    const int pixels = int(std::lround(ChordDiagram::LabelPoints * PixelsPerPoint));
    font.setPixelSize(pixels);
    // The label is measured at the full size, and LabelFontSize gives the points that fit. When
    // those are fewer, the pixel size is scaled by the same ratio and floored, with a minimum of
    // 1.
    const double points =
        ChordDiagram::LabelFontSize(QFontMetricsF(font).horizontalAdvance(label), width);
    if (points < ChordDiagram::LabelPoints)
        font.setPixelSize(
            std::max(1, int(std::floor(pixels * points / ChordDiagram::LabelPoints))));
    return font;
}

void ChordGraphics::DrawLabel(QPainter& painter, const ChordDiagram& diagram) const
{
    const ChordObject& chord = m_context.Chord();
    const QString label = ChordDiagram::Label(m_context.Filer.Notes(chord.Root()), chord.Name());
    painter.save();
    const QFont font = LabelFont(painter.font(), label, diagram.Size().width());
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Putting the baseline at the ascent puts the top of the text at 0, inside the label band.
    painter.drawText(QPointF(0.0, QFontMetricsF(font).ascent()), label);
    painter.restore();
}

} // namespace fingrove
