#pragma once

#include "sequence/SequenceEditing.h"
#include "sequence/SequenceGrid.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QPixmap>
#include <functional>

class QPainter;

namespace fingrove {

class SequenceClass;

// The sequencer's grid on the screen: pairs of rows, a thin spacer row above
// a chord row with one stored chord's picture a column, scrolled a pair at a
// time. It draws the cells of the chord sequence, shows the cells the user is
// selecting, and reports what the mouse, the keys and a dragged stored chord
// do there in the grid's own terms (twips, grid positions, key codes); the
// sequencer window decides what they mean.
class SequencerGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    // The picture of stored chord `chordNumber` (from 1) at a size.
    using PictureSource = std::function<QPixmap(int chordNumber, QSize size, qreal pixelRatio)>;

    SequencerGrid(const SequenceGrid& grid, std::function<const SequenceClass&()> sequence,
                  PictureSource pictures, QWidget* parent = nullptr);

    // The first visible row: always a spacer row, as the grid scrolls by pairs.
    int FirstVisibleRow() const;
    void SetFirstVisibleRow(int row);
    // The grid's rows changed (more pairs laid out, a new layout).
    void RowsChanged();

    // The selection as the grid holds it: the corner where it began and the
    // one it reached, as rows and columns.
    SequenceEditing::GridSelection Selection() const { return m_selection; }
    // Selects the single cell at `position`, or moves the selection's far
    // corner there when `extend`.
    void SelectCell(SequenceGrid::Position position, bool extend);
    // Highlights the cells from..to (none when to < from).
    void Highlight(int from, int to);
    int HighlightFrom() const { return m_highlightFrom; }
    int HighlightTo() const { return m_highlightTo; }

    // The size of a chord's picture, which stands in the middle of its cell.
    void SetPictureSize(QSize size);

    // The cells' pictures are drawn afresh from the bank on the next paint.
    void ForgetPictures();

    // Twips of the grid (the unit of its layout) and the widget's pixels.
    static int ToPixels(double twips);
    static int ToTwips(double pixels);
    // Where cell p's picture is drawn in the viewport, in pixels.
    QRect CellArea(int p) const;

signals:
    // A button went down on the grid in `column`.
    void Pressed(int column);
    // The mouse moved over the grid with a button down, at x, y twips.
    void Moved(int x, int y);
    // The button came up.
    void Released(Qt::MouseButton button, QPoint globalPosition);
    // A key on the grid (a Qt::Key) with the keyboard's modifiers.
    void KeyPressed(int key, Qt::KeyboardModifiers modifiers);
    // A stored chord is dragged over x, y twips, or dropped there.
    void DraggedOver(int x, int y);
    void Dropped(int bankIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void UpdateScrollRange();
    // The picture of a cell, drawn once per chord and size.
    const QPixmap& Picture(int chordNumber, QSize size);
    void DrawPicture(QPainter& painter, const QRect& area, int chordNumber);
    // Moves the selection's far corner one cell in the arrow's direction.
    bool StepSelection(int key);

    const SequenceGrid& m_grid;
    std::function<const SequenceClass&()> m_sequence;
    PictureSource m_pictures;
    QHash<int, QPixmap> m_pictureCache;
    QSize m_pictureSize;
    SequenceEditing::GridSelection m_selection;
    int m_highlightFrom = 1;
    int m_highlightTo = 0;
    bool m_buttonDown = false;
};

} // namespace fingrove
