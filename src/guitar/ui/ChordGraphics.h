#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QSizeF>

class QPainter;

namespace fingrove {

class ChordDiagram;
class RunContext;

// Draws the working chord as a chord diagram: the chord-book pictures without a
// label, the stored chords at the foot with their name on the colour of their
// bank page. Pictures are made at the screen's pixel density, so they stay crisp.
class ChordGraphics {
public:
    ChordGraphics(RunContext& context, int capoFretPosition);

    // The fret range of the working chord (see ChordDiagram::FindMinFret).
    void FindMinFret(int& min, int& minplus, int& max) const;
    static QColor PageColour(int page);

    // The working chord as a picture of `size` (device-independent pixels) for a
    // screen of pixel ratio `dpr`.
    QPixmap DrawChordNoLabel(QSize size, qreal dpr) const;
    // The working chord with its name, as stored-chord picture `pictureIndex`
    // (0-based): that picture's page becomes the bank page shown and gives the
    // background colour.
    QPixmap DrawChordWithLabel(int pictureIndex, QSize size, qreal dpr);

    // The same onto any painter (printing, copies), in its units from (0, 0):
    // `page` 0 draws without a label.
    void Draw(QPainter& painter, QSizeF size, int page) const;
    void DrawGrid(QPainter& painter, const ChordDiagram& diagram) const;
    void DrawDots(QPainter& painter, const ChordDiagram& diagram) const;
    void DrawLabel(QPainter& painter, const ChordDiagram& diagram) const;
    // The label's font: bold, 8 points, or smaller so that `label` fits `width`.
    static QFont LabelFont(const QFont& base, const QString& label, double width);

private:
    QPixmap Picture(QSize size, qreal dpr, int page) const;

    RunContext& m_context;
    int m_capo;
};

} // namespace fingrove
