#pragma once

#include "theory/Neck.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>

namespace fingrove {

class ChordObject;
struct ChordRecord;

// Where everything of one chord diagram goes: six strings, four fret lines, the
// number of the first fret shown, a stroke over each muted string, a hollow
// circle for each open string and a dot for each fretted note. Pure numbers in
// the surface's own units; ChordGraphics draws them.
class ChordDiagram {
public:
    static constexpr int FretLines = 4;
    static constexpr int Pages = 7;
    // Font sizes in points: the first fret's number (times the screen's font
    // scale) and the label of a stored chord.
    static constexpr double NumberPoints = 21.0;
    static constexpr double LabelPoints = 8.0;

    enum class MarkKind { Muted, Open, Fretted };
    struct Mark {
        MarkKind Kind = MarkKind::Fretted;
        int String = 0;
        QPointF Centre; // open and fretted
        double Radius = 0.0;
        QLineF Stroke; // muted
    };

    // The fret range of a chord over its sounding strings: lowest fret (100 when
    // none sounds), the fret before the first one the diagram shows, highest
    // fret (-1 when none sounds).
    static void FindMinFret(const ChordRecord& chord, int capo, int& min, int& minplus, int& max);
    static void FindMinFret(const ChordObject& chord, int capo, int& min, int& minplus, int& max);

    // Background of the labelled diagrams of bank page 1..7 (0xRRGGBB).
    static uint32_t PageColour(int page);
    // The label's font size: LabelPoints, or smaller so that a label
    // `widthAtLabelPoints` wide fits `surfaceWidth`.
    static double LabelFontSize(double widthAtLabelPoints, double surfaceWidth);
    // Root name and chord name, each without blanks around it ("C" + "m7").
    static QString Label(const QString& rootName, const QString& name);

    // The diagram of `chord` on a surface of `size`, starting `top` down (0
    // without a label).
    ChordDiagram(const ChordRecord& chord, int capo, QSizeF size, double top);

    QSizeF Size() const { return m_size; }
    double Top() const { return m_top; }
    double StringSpacing() const { return m_stringSpacing; }
    double FretSpacing() const { return m_fretSpacing; }
    double DotRadius() const { return m_radius; }
    // The white box the grid is drawn on: (0, top) to the surface's corner.
    QRectF GridBox() const;
    QList<QLineF> StringLines() const;
    QList<QLineF> FretLineSegments() const;
    // The first fret the diagram shows, printed at its top left corner.
    int FirstFret() const { return m_firstFret; }
    const QList<Mark>& Marks() const { return m_marks; }

private:
    QSizeF m_size;
    double m_top = 0.0;
    double m_stringSpacing = 0.0;
    double m_fretSpacing = 0.0;
    double m_radius = 0.0;
    double m_x0 = 0.0;
    int m_firstFret = 1;
    QList<Mark> m_marks;
};

} // namespace fingrove
