#pragma once

#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace fingrove {

// Composes the page that shows what the user works on: a chord page (the
// guitar with the chord, its name, the tuning and its chord diagrams) or,
// while the sequencer runs, the chart of the sequence's chord pictures.
//
// Pages are composed in the screen's pixels of 1/96 inch, on a painter whose
// device resolves fonts at 96 dots an inch (a printer at screen resolution, a
// PDF writer at 96, an image): text, lines and diagrams stay vectors on paper,
// and a line as wide as on the screen. Positions on the page are kept in
// twips from its top left corner, as the page's layout speaks of them.
class PrintClass {
public:
    // Something drawn at its own size from (0, 0): a chord diagram.
    struct Picture {
        QSizeF Size; // pixels
        std::function<void(QPainter&)> Draw;
    };

    struct ChordPage {
        QSizeF GuitarSize; // pixels: the page is the guitar window's size
        std::function<void(QPainter&)> DrawGuitar;
        QString ChordTitle; // " C maj ", or empty for a chord without a name
        QString Tuning;     // the tuning caption, ending with ")"
        // The chosen diagram (none in the designer and unknown-chord tasks),
        // and in the standard-chords task the other shapes offered.
        std::vector<Picture> Diagrams;
        bool OtherShapes = false;
    };

    struct ChartPage {
        QString SongName;
        QString Tuning;
        int Columns = 1;        // cells a row
        QSizeF PictureSize;     // pixels
        double ColumnWidth = 0; // pixels
        double PairHeight = 0;  // pixels: a spacer row and a chord row
        int Last = 0;           // the sequence's last cell
        // The picture of a cell's chord, or nothing for a blank cell.
        std::function<std::function<void(QPainter&)>(int cell)> CellPicture;
    };

    PrintClass(QString otherShapesText, QString copyright);

    static QSizeF PageSize(const ChordPage& page);
    QSizeF PageSize(const ChartPage& page) const;
    // Where the chart's rows start (pixels from the top), for breaking a long
    // chart into pages between rows.
    double ChartTop(const ChartPage& page) const;

    void Compose(QPainter& painter, const ChordPage& page) const;
    void Compose(QPainter& painter, const ChartPage& page) const;

    // The bold title's font and the others, sized in pixels at `points`.
    static QFont PageFont(double points, bool bold, bool italic);

private:
    // Prints `text` with its top at the current position; the position moves
    // past it, or to the next line's start when `endLine`.
    void Print(QPainter& painter, const QString& text, bool endLine) const;
    // The tuning (and on a chart the song's name) at the page's top.
    void TitleLine(QPainter& painter, const QString& songName, bool chart,
                   const QString& tuning) const;
    void CornerNotice(QPainter& painter, QSizeF pageSize) const;

    QString m_otherShapes;
    QString m_copyright;
    // The page's printing position and next free x, in twips.
    mutable QPointF m_at;
    mutable double m_nextX = 0;
};

} // namespace fingrove
