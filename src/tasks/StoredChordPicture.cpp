/*
 * Shows one stored chord as a cached pixmap of its labelled diagram and turns a left press into
 * either a show-chord command or a drag towards the sequencer. The pixmap is made for the content
 * rect and the screen's pixel ratio, and paintEvent redraws it when Fits finds that either has
 * changed. The static Render and Paint need only a slot number, so other views can draw bank slots
 * without a picture widget.
 */
#include "tasks/StoredChordPicture.h"

#include "guitar/Fretboard.h"
#include "guitar/ui/ChordGraphics.h"
#include "program/TaskObject.h"
#include "run/RunContext.h"
#include "sequence/SequenceClass.h"
#include "sequence/ui/StoredChordDrag.h"
#include "theory/ChordObject.h"

#include <QDrag>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace fingrove {

namespace {

// Width of the selection border in screen pixels.
constexpr double BorderWidth = 3.0;

} // namespace

StoredChordPicture::StoredChordPicture(RunContext& context, int index, QWidget* parent)
    : QFrame(parent), m_context(context), m_index(index)
{
    // StoredChordStrip finds pictures by this name, so it must stay "Picture1_" followed by the
    // index.
    setObjectName(QStringLiteral("Picture1_") + QString::number(index));
    // The picture's tag: its index as text.
    setProperty("Tag", QString::number(index));
    setCursor(Qt::PointingHandCursor);
}

QColor StoredChordPicture::SelectionColour()
{
    return QColor(255, 166, 0);
}

void StoredChordPicture::SetPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void StoredChordPicture::SetSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

QRect StoredChordPicture::ContentRect() const
{
    // The chosen picture is drawn inside its border, so that the border hides
    // none of the label or the diagram.
    if (!m_selected)
        return rect();
    // When selected, the content loses the 3-pixel border on each side: a 100 x 80 picture draws
    // its diagram in 94 x 74 at (3, 3).
    const int border = int(BorderWidth);
    return rect().adjusted(border, border, -border, -border);
}

bool StoredChordPicture::Fits() const
{
    if (m_picture.isNull())
        return false;
    const qreal dpr = devicePixelRatioF();
    // Both the pixel ratio and the logical size must match, so toggling the selection, which
    // changes ContentRect, makes the cached pixmap stale.
    return std::abs(m_picture.devicePixelRatio() - dpr) < 1e-6 &&
           m_picture.deviceIndependentSize().toSize() == ContentRect().size();
}

void StoredChordPicture::Render()
{
    m_picture = Render(m_context, Slot(), ContentRect().size(), devicePixelRatioF());
}

QPixmap StoredChordPicture::Render(RunContext& context, int slot, QSize size, qreal pixelRatio)
{
    const ChordObject& chord = context.Chord();
    if (slot < 1 || slot > chord.Last() || chord.Record(slot).IsEmpty() || size.isEmpty())
        return {};
    // A ratio below 1 is raised to 1, and the physical size is rounded up: 94 x 74 at ratio 1.25
    // gives 118 x 93 device pixels.
    const qreal dpr = std::max<qreal>(1.0, pixelRatio);
    QPixmap picture(QSize(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr))));
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    Paint(context, slot, painter, QSizeF(size));
    return picture;
}

bool StoredChordPicture::Paint(RunContext& context, int slot, QPainter& painter, QSizeF size)
{
    ChordObject& chord = context.Chord();
    if (slot < 1 || slot > chord.Last() || chord.Record(slot).IsEmpty() || size.isEmpty())
        return false;
    // The diagrams draw the bank's selected slot; look at this one for a moment.
    const int selection = chord.Selection();
    chord.SetSelection(slot);
    // Slots fill pages of VisibleChords: slots 1 to VisibleChords give page 1, and slot
    // VisibleChords + 1 starts page 2.
    const int page = 1 + (slot - 1) / ChordObject::VisibleChords;
    ChordGraphics(context, context.Board().CapoFretPosition).Draw(painter, size, page);
    chord.SetSelection(selection);
    return true;
}

void StoredChordPicture::paintEvent(QPaintEvent*)
{
    if (!Fits())
        Render();
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawPixmap(ContentRect().topLeft(), m_picture);
    if (m_selected) {
        const double half = BorderWidth / 2;
        painter.setPen(QPen(SelectionColour(), BorderWidth));
        painter.setBrush(Qt::NoBrush);
        // The 3-pixel pen is centred on a rect inset by 1.5, so the stroke fills exactly the
        // margin that ContentRect leaves and covers none of the diagram.
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
}

bool StoredChordPicture::Click()
{
    RunContext& c = m_context;
    // While the sequencer runs, a picture is dragged into its grid instead.
    if (c.Run.TaskMode == Task::Sequencer)
        return false;
    if (c.Run.TaskMode == Task::StandardChords && c.Run.DemoActive)
        return false;
    if (!c.Run.CurrentTask)
        return false;
    // The running task's Exec reads the pointer under code ShowStoredChord and acts at once,
    // inside this click.
    c.Chord().SetPointer(Slot());
    c.Run.CommandCode = Command::ShowStoredChord;
    c.Run.CurrentTask->Exec();
    return true;
}

bool StoredChordPicture::Draggable() const
{
    // Dragging needs an active sequence (Active non-zero), no strum set-up and a drawn picture;
    // otherwise a press falls back to Click.
    return m_context.Run.TaskMode == Task::Sequencer && m_context.Sequence().Active != 0 &&
           !m_context.Run.StrumSetupActive && !m_picture.isNull();
}

void StoredChordPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    event->accept();
    if (!Draggable()) {
        Click();
        return;
    }
    // The chord's picture goes with the pointer until it is dropped on the
    // sequencer grid; dropped anywhere else it comes to nothing.
    auto* drag = new QDrag(this);
    drag->setMimeData(StoredChordDrag::Make(m_index));
    drag->setPixmap(m_picture);
    // The hot spot is the press point relative to the diagram's corner, so the pixmap stays under
    // the pointer where it was grabbed.
    drag->setHotSpot(event->position().toPoint() - ContentRect().topLeft());
    drag->exec(Qt::CopyAction);
}

} // namespace fingrove
