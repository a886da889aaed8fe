#pragma once

#include <QFrame>
#include <QPixmap>

class QPainter;

namespace fingrove {

class RunContext;

// One stored chord at the foot of the main window: the labelled diagram of slot
// Index() + 1 on the colour of its bank page. A click shows the chord (code 21
// to the running task); the chosen one carries a selection border. While the
// sequencer runs, the picture is dragged onto its grid instead.
class StoredChordPicture : public QFrame {
    Q_OBJECT
public:
    StoredChordPicture(RunContext& context, int index, QWidget* parent = nullptr);

    // The picture's place in the bank: slot Index() + 1.
    int Index() const { return m_index; }
    int Slot() const { return m_index + 1; }

    // The drawing to show; it is drawn afresh from the bank when the picture's
    // size or the screen's pixel ratio no longer match it.
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return m_picture; }

    void SetSelected(bool selected);
    bool Selected() const { return m_selected; }

    // What a click does: the stored chord becomes the current chord and the
    // running task gets code 21. Returns false when the click is ignored (the
    // sequencer runs, a demonstration runs in the Standard chords task, no task).
    bool Click();

    // While the sequencer runs, the picture is dragged onto its grid.
    bool Draggable() const;

    // The labelled diagram of bank slot `slot` at `size`, on white; none for
    // an empty slot. The sequencer grid draws its cells with it.
    static QPixmap Render(RunContext& context, int slot, QSize size, qreal pixelRatio);
    // The same onto any painter (a printed page), from (0, 0) in its units;
    // false, drawing nothing, for an empty slot.
    static bool Paint(RunContext& context, int slot, QPainter& painter, QSizeF size);

    // The selection border's colour.
    static QColor SelectionColour();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect ContentRect() const;
    bool Fits() const;
    void Render();

    RunContext& m_context;
    int m_index;
    QPixmap m_picture;
    bool m_selected = false;
};

} // namespace fingrove
