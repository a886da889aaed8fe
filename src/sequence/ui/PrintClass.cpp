#include "sequence/ui/PrintClass.h"

#include "util/Twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace fingrove {

namespace {

// Fonts are sized in pixels, so a point size becomes 96-per-inch pixels: 14 points give about
// 18.7, rounded to 19.
constexpr double PixelsPerPoint = 96.0 / 72.0;

// The page's layout in twips.
constexpr double TitleTop = 100;
constexpr double ChordTitleLeft = 200;
constexpr double TitleLineLeft = 100;
constexpr double DiagramLeft = 200;
constexpr double DiagramMargin = 100; // between the diagrams' bottom and the guitar's
constexpr double ShapesGap = 100;
constexpr double ShapesLabelGap = 300;
constexpr double StandardGap = 400; // after the chosen diagram, its width added

// Plain text: black on an opaque white ground.
void PlainText(QPainter& painter)
{
    painter.setPen(Qt::black);
    painter.setBackground(Qt::white);
    // With opaque mode, each glyph's background is filled white over whatever was drawn beneath
    // it.
    painter.setBackgroundMode(Qt::OpaqueMode);
}

} // namespace

PrintClass::PrintClass(QString otherShapesText, QString copyright)
    : m_otherShapes(std::move(otherShapesText)), m_copyright(std::move(copyright))
{
}

QFont PrintClass::PageFont(double points, bool bold, bool italic)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // The size is at least one pixel, so a tiny point size still gives a usable pixel size.
    font.setPixelSize(std::max(1, int(std::lround(points * PixelsPerPoint))));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void PrintClass::Print(QPainter& painter, const QString& text, bool endLine) const
{
    const QFontMetricsF metrics(painter.font());
    const QPointF top = TwipsToPixels(m_at);
    // An empty text draws nothing but still moves the position, to the next line when endLine is
    // set.
    if (!text.isEmpty())
        painter.drawText(QPointF(top.x(), top.y() + metrics.ascent()), text);
    if (endLine) {
        // Ending a line returns x to 0 and moves y down by the font's line height, converted to
        // twips.
        m_at = QPointF(0, m_at.y() + PixelsToTwips(metrics.height()));
    } else {
        m_at.setX(m_at.x() + PixelsToTwips(metrics.horizontalAdvance(text)));
    }
}

void PrintClass::TitleLine(QPainter& painter, const QString& songName, bool chart,
                           const QString& tuning) const
{
    m_at = QPointF(TitleLineLeft, TitleTop);
    PlainText(painter);
    if (chart) {
        painter.setFont(PageFont(21, true, false));
        Print(painter, songName, true);
        m_nextX = TitleLineLeft;
    }
    painter.setFont(PageFont(14, false, true));
    // The x is TitleLineLeft plus m_nextX. On a chart this is 100 + 100 = 200 twips. On a chord
    // page m_nextX holds where the chord's name ended, so the tuning starts 100 twips past it on
    // the same line.
    m_at.setX(TitleLineLeft + m_nextX);
    // Only the opening bracket is added here, since the tuning caption brings its own closing one.
    Print(painter, u'(' + tuning, true);
}

void PrintClass::CornerNotice(QPainter& painter, QSizeF pageSize) const
{
    painter.setFont(PageFont(7, false, true));
    PlainText(painter);
    const QFontMetricsF metrics(painter.font());
    // The notice is right-aligned to the page's corner and measured with the 7-point font just
    // set.
    const QPointF at(pageSize.width() - metrics.horizontalAdvance(m_copyright),
                     pageSize.height() - metrics.height());
    painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), m_copyright);
}

QSizeF PrintClass::PageSize(const ChordPage& page)
{
    return page.GuitarSize;
}

void PrintClass::Compose(QPainter& painter, const ChordPage& page) const
{
    painter.save();
    if (page.DrawGuitar)
        page.DrawGuitar(painter);

    // The chord's name, then the tuning on the same line.
    m_at = QPointF(ChordTitleLeft, TitleTop);
    painter.setFont(PageFont(28, true, false));
    PlainText(painter);
    Print(painter, page.ChordTitle, false);
    // Keeps where the chord's name ended, so that TitleLine places the tuning after it.
    m_nextX = m_at.x();
    TitleLine(painter, QString(), false, page.Tuning);

    // The diagrams stand on a line a little above the guitar's bottom.
    const double bottom = PixelsToTwips(page.GuitarSize.height()) - DiagramMargin;
    const auto paint = [&painter, bottom](const Picture& diagram, double x) {
        painter.save();
        // The diagram is moved up by its own height, so its bottom rather than its top sits on
        // that line.
        painter.translate(TwipsToPixels(QPointF(x, bottom)) - QPointF(0, diagram.Size.height()));
        painter.setBackgroundMode(Qt::TransparentMode);
        diagram.Draw(painter);
        painter.restore();
    };
    if (!page.Diagrams.empty()) {
        const Picture& chosen = page.Diagrams.front();
        paint(chosen, DiagramLeft);
        // The label of the other shapes starts this far from DiagramLeft: the chosen diagram's
        // width plus 400 twips.
        m_nextX = StandardGap + PixelsToTwips(chosen.Size.width());
    }
    // The label and the extra diagrams appear only when there is more than the chosen diagram.
    if (page.OtherShapes && page.Diagrams.size() > 1) {
        painter.setFont(PageFont(14, false, false));
        PlainText(painter);
        const double textHeight = PixelsToTwips(QFontMetricsF(painter.font()).height());
        // The label's bottom sits on the diagrams' baseline.
        m_at = QPointF(DiagramLeft + m_nextX, bottom - textHeight);
        Print(painter, m_otherShapes + QStringLiteral(" > >"), false);
        // After Print, m_at.x() is the label's end. The other diagrams start 300 twips past it,
        // and each one follows the last 100 twips after its width.
        m_nextX = m_at.x() + ShapesLabelGap;
        for (size_t i = 1; i < page.Diagrams.size(); ++i) {
            paint(page.Diagrams[i], m_nextX);
            m_nextX += PixelsToTwips(page.Diagrams[i].Size.width()) + ShapesGap;
        }
    }
    CornerNotice(painter, PageSize(page));
    painter.restore();
}

QSizeF PrintClass::PageSize(const ChartPage& page) const
{
    // As wide as the grid's columns (never narrower than its pictures), as
    // tall as its rows and three more for the title and the notice.
    const double width =
        std::max((page.Columns - 1) * page.ColumnWidth, page.Columns * page.PictureSize.width());
    // Integer division rounds down: Last 12 with 4 columns gives 3 rows, so the height is
    // PairHeight * 6.
    const int rows = page.Columns > 0 ? page.Last / page.Columns : 0;
    return {width, page.PairHeight * (rows + 3)};
}

double PrintClass::ChartTop(const ChartPage& page) const
{
    // The title line's height, then half a picture's.
    QFont song = PageFont(21, true, false);
    QFont tuning = PageFont(14, false, true);
    const double titles = QFontMetricsF(song).height() + QFontMetricsF(tuning).height();
    return TwipsToPixels(TitleTop) + titles + page.PictureSize.height() / 2;
}

void PrintClass::Compose(QPainter& painter, const ChartPage& page) const
{
    painter.save();
    TitleLine(painter, page.SongName, true, page.Tuning);
    const double top = ChartTop(page);
    // At least one column, so the division and remainder below never divide by zero.
    const int columns = std::max(1, page.Columns);
    for (int cell = 1; cell <= page.Last; ++cell) {
        const std::function<void(QPainter&)> picture =
            page.CellPicture ? page.CellPicture(cell) : nullptr;
        // A blank cell leaves its gap.
        if (!picture)
            continue;
        // Cells count from 1, so with 4 columns cell 5 is row 1, column 0.
        const int row = (cell - 1) / columns;
        const int column = (cell - 1) % columns;
        painter.save();
        // Rows are one pair height apart, starting at ChartTop; columns are one picture width
        // apart.
        painter.translate(page.PictureSize.width() * column, top + row * page.PairHeight);
        painter.setBackgroundMode(Qt::TransparentMode);
        picture(painter);
        painter.restore();
    }
    CornerNotice(painter, PageSize(page));
    painter.restore();
}

} // namespace fingrove
