/*
 * Paints the sequence's cells on a scroll area and turns mouse, key and drag events into signals
 * in twips, grid positions and key codes. Scrolling works in row pairs: the scroll bar's value is
 * a pair index, and FirstVisibleRow doubles it. That row is passed to SequenceGrid for every
 * placement of a cell or a point. Cell pictures come from the PictureSource and stay cached by
 * chord number until ForgetPictures runs, which a new picture size also triggers. The selection
 * keeps its anchor and far corner as rows and columns, while the highlight keeps the cell range
 * that paintEvent outlines.
 */
#include "sequence/ui/SequencerGrid.h"

#include "sequence/SequenceClass.h"
#include "sequence/ui/StoredChordDrag.h"
#include "util/Twips.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace fingrove {

namespace {

// The keys the grid answers: arrows, Insert, Delete and letters (with Ctrl).
bool GridKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Insert:
    case Qt::Key_Delete: return true;
    // Any letter passes here, with or without a modifier; the modifiers go out with KeyPressed.
    default: return key >= Qt::Key_A && key <= Qt::Key_Z;
    }
}

const QColor LineColour(214, 218, 226);
const QColor BlankCellColour(244, 245, 248);
// The selection shows in the colour that marks the chosen stored chord.
const QColor HighlightColour(255, 166, 0);

} // namespace

SequencerGrid::SequencerGrid(const SequenceGrid& grid,
                             std::function<const SequenceClass&()> sequence, PictureSource pictures,
                             QWidget* parent)
    : QAbstractScrollArea(parent), m_grid(grid), m_sequence(std::move(sequence)),
      m_pictures(std::move(pictures))
{
    setObjectName(QStringLiteral("Grid1"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // Drops land on the viewport, so both the viewport and the area accept them.
    viewport()->setAcceptDrops(true);
    viewport()->setAutoFillBackground(true);
    QPalette colours = viewport()->palette();
    colours.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(colours);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // One scroll step moves one pair of rows.
    verticalScrollBar()->setSingleStep(1);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(),
            [this] { viewport()->update(); });
}

int SequencerGrid::ToPixels(double twips)
{
    return static_cast<int>(std::lround(TwipsToPixels(twips)));
}

int SequencerGrid::ToTwips(double pixels)
{
    return static_cast<int>(std::lround(PixelsToTwips(pixels)));
}

int SequencerGrid::FirstVisibleRow() const
{
    // The scroll value counts pairs, and doubling it gives a spacer row: value 3 is row 6.
    return 2 * verticalScrollBar()->value();
}

void SequencerGrid::SetFirstVisibleRow(int row)
{
    // The range is refreshed first, so the new value is not clamped to an old maximum.
    UpdateScrollRange();
    // Halving rounds down to the pair: asking for row 7 scrolls to pair 3, which shows row 6
    // first.
    verticalScrollBar()->setValue(row / 2);
}

void SequencerGrid::RowsChanged()
{
    UpdateScrollRange();
    viewport()->update();
}

void SequencerGrid::UpdateScrollRange()
{
    const int pairs = m_grid.RowCount / 2;
    // The page step is at least one pair, even when the layout reports fewer than two visible
    // rows.
    const int visible = std::max(1, m_grid.VisibleRows / 2);
    // With 20 rows and 8 visible, the 10 pairs and 4 shown give a range of 0 to 6. A grid that
    // fits the view gets range 0 and does not scroll.
    verticalScrollBar()->setRange(0, std::max(0, pairs - visible));
    verticalScrollBar()->setPageStep(visible);
}

void SequencerGrid::SelectCell(SequenceGrid::Position position, bool extend)
{
    if (!extend) {
        m_selection.FirstRow = position.Row;
        m_selection.FirstColumn = position.Column;
    }
    m_selection.LastRow = position.Row;
    m_selection.LastColumn = position.Column;
    // The two corners may come in any order, so the cell numbers are sorted and the highlight runs
    // from the lower one.
    const int from = m_grid.CellFromGrid(m_selection.FirstRow, m_selection.FirstColumn);
    const int to = m_grid.CellFromGrid(m_selection.LastRow, m_selection.LastColumn);
    Highlight(std::min(from, to), std::max(from, to));
}

void SequencerGrid::Highlight(int from, int to)
{
    // The viewport repaints only when the range actually changes.
    if (from == m_highlightFrom && to == m_highlightTo)
        return;
    m_highlightFrom = from;
    m_highlightTo = to;
    viewport()->update();
}

void SequencerGrid::ForgetPictures()
{
    // Pictures are cached by chord number alone, so they must be dropped for a new size to take
    // effect.
    m_pictureCache.clear();
    viewport()->update();
}

QRect SequencerGrid::CellArea(int p) const
{
    const QRect twips = m_grid.CellRect(p, FirstVisibleRow());
    const int left = ToPixels(twips.left());
    const int top = ToPixels(twips.top());
    // Each edge is rounded on its own, so neighbouring cells meet on the same pixel.
    return {left, top, ToPixels(twips.left() + twips.width()) - left,
            ToPixels(twips.top() + twips.height()) - top};
}

void SequencerGrid::SetPictureSize(QSize size)
{
    if (size == m_pictureSize)
        return;
    m_pictureSize = size;
    ForgetPictures();
}

const QPixmap& SequencerGrid::Picture(int chordNumber, QSize size)
{
    auto found = m_pictureCache.find(chordNumber);
    if (found == m_pictureCache.end())
        found = m_pictureCache.insert(
            chordNumber,
            m_pictures ? m_pictures(chordNumber, size, devicePixelRatioF()) : QPixmap());
    return *found;
}

void SequencerGrid::DrawPicture(QPainter& painter, const QRect& area, int chordNumber)
{
    // The set picture size is shrunk to fit the cell; when no size is set, the picture takes the
    // whole cell. The picture is centred across the cell and stands at its top.
    const QSize size = m_pictureSize.isValid() ? m_pictureSize.boundedTo(area.size()) : area.size();
    const QPoint at(area.left() + (area.width() - size.width()) / 2, area.top());
    painter.drawPixmap(at, Picture(chordNumber, size));
}

void SequencerGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const SequenceClass& sequence = m_sequence();
    const int columns = std::max(1, m_grid.GridColumns);
    const int firstPair = FirstVisibleRow() / 2;
    // The pair height is at least one pixel, so the division below never divides by zero.
    const int pairHeight = std::max(1, ToPixels(m_grid.PairHeight()));
    // Two extra pairs cover a pair cut off at the top and one cut off at the bottom.
    const int pairs = viewport()->height() / pairHeight + 2;
    const int last = sequence.Last;
    painter.setPen(LineColour);
    for (int pair = firstPair; pair < firstPair + pairs; ++pair) {
        for (int column = 0; column < columns; ++column) {
            // Cells count from 1 along each chord row, so pair 2 with 4 columns starts at cell 9.
            const int p = pair * columns + column + 1;
            const QRect area = CellArea(p);
            // All cells of a pair share one top, so once a pair starts below the viewport the rest
            // of its columns are skipped.
            if (area.top() > viewport()->height())
                break;
            // Cells past the sequence's last, or beyond the cells it holds, get only their grid
            // lines.
            if (p <= last && p < sequence.CellCount()) {
                const SequenceCell& cell = sequence.Cell(p);
                // A limit of zero or less marks a blank cell, filled grey; a cell whose chord
                // number is 0 stays white.
                if (cell.Limit <= 0)
                    painter.fillRect(area, BlankCellColour);
                else if (cell.ChordNumber > 0)
                    DrawPicture(painter, area, cell.ChordNumber);
            }
            // A grid line closes each cell on its right and below.
            painter.drawLine(area.topRight(), area.bottomRight());
            painter.drawLine(area.bottomLeft(), area.bottomRight());
        }
    }
    if (m_highlightTo >= m_highlightFrom) {
        painter.setPen(QPen(HighlightColour, 3));
        painter.setBrush(Qt::NoBrush);
        for (int p = m_highlightFrom; p <= m_highlightTo; ++p) {
            const QRect area = CellArea(p);
            // Cells scrolled above the view are skipped. The loop ends at the first cell below the
            // view, because cell numbers run from top to bottom.
            if (area.bottom() < 0)
                continue;
            if (area.top() > viewport()->height())
                break;
            // The rectangle is inset so the 3-pixel pen stays inside its cell.
            painter.drawRect(area.adjusted(1, 1, -2, -2));
        }
    }
}

void SequencerGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The scroll range is recomputed after the base class has resized the viewport.
    UpdateScrollRange();
}

void SequencerGrid::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    m_buttonDown = true;
    const QPointF at = event->position();
    // The press point is turned into twips before the grid finds its cell at the current scroll
    // row.
    const auto position = m_grid.PositionAt(ToTwips(at.x()), ToTwips(at.y()), FirstVisibleRow());
    // A press outside any cell keeps the selection, and Pressed then reports the selection's first
    // column instead.
    if (position)
        SelectCell(*position, false);
    emit Pressed(position ? position->Column : m_selection.FirstColumn);
    event->accept();
}

void SequencerGrid::mouseMoveEvent(QMouseEvent* event)
{
    // Moved is reported only while a button is held down after a press on the grid.
    if (!m_buttonDown)
        return;
    const QPointF at = event->position();
    emit Moved(ToTwips(at.x()), ToTwips(at.y()));
}

void SequencerGrid::mouseReleaseEvent(QMouseEvent* event)
{
    m_buttonDown = false;
    emit Released(event->button(), event->globalPosition().toPoint());
    event->accept();
}

bool SequencerGrid::StepSelection(int key)
{
    int row = m_selection.LastRow;
    int column = m_selection.LastColumn;
    switch (key) {
    case Qt::Key_Left: column = std::max(0, column - 1); break;
    case Qt::Key_Right: column = std::min(m_grid.GridColumns - 1, column + 1); break;
    // Up and down go from chord row to chord row.
    case Qt::Key_Up: row = std::max(1, row - 2); break;
    // Up stops at row 1 and down at the last row. With 6 rows, stepping down from row 3 gives
    // min(5, 5) = 5.
    case Qt::Key_Down: row = std::min(m_grid.RowCount - 1, row + 2); break;
    default: return false;
    }
    // The | 1 makes the row odd, which is a chord row, even when the stored corner was not: row 4
    // becomes 5. Passing extend keeps the anchor in place.
    SelectCell({row | 1, column}, true);
    return true;
}

void SequencerGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (!GridKey(key)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Shift and an arrow stretch the selection, as in any grid, before the
    // window takes it.
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Only Shift on its own steps the selection; with Ctrl or Alt added, the key is left to the
    // window. Every grid key is emitted either way.
    if (held == Qt::ShiftModifier)
        StepSelection(key);
    emit KeyPressed(key, event->modifiers());
    event->accept();
}

void SequencerGrid::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag is accepted only when BankIndex can read it as a bank picture's drag.
    if (StoredChordDrag::BankIndex(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SequencerGrid::dragMoveEvent(QDragMoveEvent* event)
{
    if (!StoredChordDrag::BankIndex(event->mimeData())) {
        event->ignore();
        return;
    }
    const QPointF at = event->position();
    emit DraggedOver(ToTwips(at.x()), ToTwips(at.y()));
    event->acceptProposedAction();
}

void SequencerGrid::dropEvent(QDropEvent* event)
{
    const auto index = StoredChordDrag::BankIndex(event->mimeData());
    if (!index) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The bank index goes out after the drop is accepted; where it fell was already reported
    // through DraggedOver.
    emit Dropped(*index);
}

} // namespace fingrove
