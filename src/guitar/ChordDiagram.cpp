/*
 * Computes the geometry of one chord diagram from a chord record, a capo fret and a surface size.
 * Spacings and dot radius come from the size, and the first fret shown comes from the fret range
 * of the sounding strings. Each string gets one mark, chosen by its mute state and fret. Static
 * helpers pick a page colour, shrink a label's font to fit and join root and chord names.
 */
#include "guitar/ChordDiagram.h"

#include "theory/ChordObject.h"
#include "theory/ChordRecord.h"

#include <algorithm>

namespace fingrove {

namespace {

constexpr int NoLowFret = 100;
constexpr int NoHighFret = -1;

} // namespace

void ChordDiagram::FindMinFret(const ChordRecord& chord, int capo, int& min, int& minplus, int& max)
{
    min = NoLowFret;
    minplus = NoLowFret;
    max = NoHighFret;
    for (size_t i = 0; i < size_t(Neck::Strings); ++i) {
        if (chord.Mute[i] != StringState::Sounds)
            continue;
        const int fret = chord.Fret[i];
        min = std::min(min, fret);
        max = std::max(max, fret);
        // minplus counts only frets above the capo. With capo 0, x32010 gives min 0, max 3 and
        // minplus 0, so the diagram starts at fret 1. The frets 8,10,10,9,8,8 give min 8 and
        // minplus 7, so it starts at fret 8.
        if (fret > capo)
            minplus = std::min(minplus, fret);
    }
    // A chord with open strings that fits in five frets starts at the capo;
    // otherwise the diagram starts at its lowest fretted note.
    if (max - min < 5 && min == capo)
        minplus = capo;
    else
        minplus = minplus - 1;
}

void ChordDiagram::FindMinFret(const ChordObject& chord, int capo, int& min, int& minplus, int& max)
{
    FindMinFret(chord.Record(chord.Selection()), capo, min, minplus, max);
}

uint32_t ChordDiagram::PageColour(int page)
{
    static constexpr uint32_t colours[Pages] = {0xC0C0C0, 0x80FFFF, 0xFFFF80, 0x80FF80,
                                                0xFF80FF, 0x8080FF, 0xFF8080};
    // A page outside 1..7 takes the colour of the nearest end.
    return colours[std::clamp(page, 1, Pages) - 1];
}

double ChordDiagram::LabelFontSize(double widthAtLabelPoints, double surfaceWidth)
{
    // A non-positive width keeps full size and avoids a division by zero. A label 120 wide on a
    // surface 90 wide gives 8 * 90 / 120 = 6 points.
    if (widthAtLabelPoints <= surfaceWidth || widthAtLabelPoints <= 0.0)
        return LabelPoints;
    return LabelPoints * surfaceWidth / widthAtLabelPoints;
}

QString ChordDiagram::Label(const QString& rootName, const QString& name)
{
    return rootName.trimmed() + name.trimmed();
}

ChordDiagram::ChordDiagram(const ChordRecord& chord, int capo, QSizeF size, double top)
    : m_size(size), m_top(top)
{
    m_stringSpacing = size.width() / Neck::Strings;
    // The height below the label is split into FretLines parts. The dot radius is a third of the
    // string spacing, and the first string sits half a spacing in.
    m_fretSpacing = (size.height() - top) / FretLines;
    m_radius = m_stringSpacing / 3.0;
    m_x0 = m_stringSpacing / 2.0;

    int min = 0;
    int minplus = 0;
    int max = 0;
    FindMinFret(chord, capo, min, minplus, max);
    // With no sounding string there is no range to number: the diagram starts
    // at the capo.
    const int p = max < min ? capo : minplus;
    m_firstFret = p + 1;

    for (int k = 1; k <= Neck::Strings; ++k) {
        const size_t i = size_t(k - 1);
        const double x = m_x0 + (k - 1) * m_stringSpacing;
        Mark mark;
        mark.String = k;
        mark.Radius = m_radius;
        const int fret = chord.Fret[i];
        if (chord.Mute[i] != StringState::Sounds) {
            mark.Kind = MarkKind::Muted;
            mark.Stroke = QLineF(x - m_radius, top, x + m_radius, top + 2.0 * m_radius);
        } else if (min == capo && fret == capo) {
            mark.Kind = MarkKind::Open;
            mark.Centre = QPointF(x, top + m_radius);
        } else {
            mark.Kind = MarkKind::Fretted;
            // Dots sit midway between fret lines: with p 7, fret 8 is 0.5 spacing and fret 10 is
            // 2.5 spacings below the first line.
            mark.Centre = QPointF(x, top + m_radius + m_fretSpacing * (fret - p - 0.5));
        }
        m_marks.append(mark);
    }
}

QRectF ChordDiagram::GridBox() const
{
    return QRectF(QPointF(0.0, m_top), QPointF(m_size.width(), m_size.height()));
}

QList<QLineF> ChordDiagram::StringLines() const
{
    QList<QLineF> lines;
    for (int i = 0; i < Neck::Strings; ++i) {
        const double x = m_x0 + i * m_stringSpacing;
        lines.append(QLineF(x, m_top, x, m_size.height()));
    }
    return lines;
}

QList<QLineF> ChordDiagram::FretLineSegments() const
{
    QList<QLineF> lines;
    for (int j = 0; j < FretLines; ++j) {
        // Fret lines start one radius below the top, the same height as the centre of an open
        // circle.
        const double y = m_top + m_radius + j * m_fretSpacing;
        lines.append(QLineF(m_x0, y, m_size.width() - m_x0, y));
    }
    return lines;
}

} // namespace fingrove
