/*
 * Keeps the foot panel's stored-chord pictures as its direct children and finds them again by
 * object name instead of holding a list. The window layout places picture 0; each other picture
 * takes its top and size from picture 0 and gets a left edge computed in twips, then converted to
 * pixels. A resize of the foot re-places them all once the layout pass has finished.
 */
#include "tasks/StoredChordStrip.h"

#include "app/WindowLayout.h"
#include "guitar/Fretboard.h"
#include "guitar/ui/ChordGraphics.h"
#include "run/RunContext.h"
#include "tasks/StoredChordPicture.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"
#include "util/Rounding.h"
#include "util/Twips.h"

#include <QEvent>
#include <QTimer>

namespace fingrove {

StoredChordStrip::StoredChordStrip(RunContext& context, QWidget& foot, const WindowLayout& layout,
                                   QObject* parent)
    : QObject(parent), m_context(context), m_foot(foot), m_layout(layout)
{
    // The filter only watches the foot's resizes and passes each event on.
    foot.installEventFilter(this);
}

StoredChordPicture* StoredChordStrip::Picture(int index) const
{
    // The pictures come and go with the stored chords; each carries its index
    // in its name.
    return m_foot.findChild<StoredChordPicture*>(
        QStringLiteral("Picture1_") + QString::number(index), Qt::FindDirectChildrenOnly);
}

QRect StoredChordStrip::PlaceTwips(int index) const
{
    QWidget* first = Picture(0);
    if (!first)
        return {};
    QRect twips = m_layout.CurrentTwips(first);
    // A null rect means the layout holds no twips for the picture, so its current pixel geometry
    // is converted instead.
    if (twips.isNull()) {
        twips = PixelsToTwips(QRectF(first->geometry())).toRect();
    }
    const int slot = index + 1;
    int k = slot % ChordObject::VisibleChords;
    if (k == 0)
        k = ChordObject::VisibleChords;
    // With x = 120 and width 900, index 1 (slot 2, k = 2) gets left 2 x 120 + 900 = 1140; index
    // VisibleChords wraps to k = 1 and shares picture 0's place on the next page.
    twips.moveLeft(k * twips.x() + (k - 1) * twips.width());
    return twips;
}

void StoredChordStrip::Place(StoredChordPicture* picture) const
{
    // The first picture is laid out with the window.
    if (!picture || picture->Index() == 0)
        return;
    const QRect t = PlaceTwips(picture->Index());
    const auto px = [](int twips) { return Round(TwipsToPixels(twips)); };
    picture->setGeometry(px(t.x()), px(t.y()), std::max(0, px(t.width())),
                         std::max(0, px(t.height())));
}

void StoredChordStrip::PlaceAll() const
{
    for (auto* picture :
         m_foot.findChildren<StoredChordPicture*>(QString(), Qt::FindDirectChildrenOnly))
        Place(picture);
}

StoredChordPicture* StoredChordStrip::Create(int index)
{
    StoredChordPicture* picture = Picture(index);
    if (!picture) {
        picture = new StoredChordPicture(m_context, index, &m_foot);
        picture->setToolTip(m_context.UiText(TextId::ShowStoredChordTip));
    }
    // An existing picture is placed again as well, so Create also moves it after a layout change.
    Place(picture);
    return picture;
}

void StoredChordStrip::Remove(int index)
{
    StoredChordPicture* picture = Picture(index);
    if (!picture)
        return;
    // Picture 0 belongs to the layout and must stay, because the other pictures take their place
    // from it; deleting any other picture also takes it out of Picture's search.
    if (index == 0) {
        picture->hide();
        picture->SetSelected(false);
        return;
    }
    delete picture;
}

void StoredChordStrip::Display(int slot)
{
    StoredChordPicture* picture = Create(slot - 1);
    if (!picture)
        return;
    picture->SetSelected(false);
    picture->show();
    // Pictures of different pages share places, so raise puts this one above them.
    picture->raise();
    ChordObject& chord = m_context.Chord();
    const int selection = chord.Selection();
    // The bank's selection is switched to this slot only for the drawing and is put back
    // afterwards.
    chord.SetSelection(slot);
    // Drawing the slot also shows its page, in the page's colour.
    picture->SetPicture(
        ChordGraphics(m_context, m_context.Board().CapoFretPosition)
            .DrawChordWithLabel(slot - 1, picture->size(), picture->devicePixelRatioF()));
    chord.SetSelection(selection);
}

void StoredChordStrip::SetTips(const QString& tip, int last)
{
    for (int index = 0; index <= last; ++index) {
        if (StoredChordPicture* picture = Picture(index))
            picture->setToolTip(tip);
    }
}

bool StoredChordStrip::eventFilter(QObject* watched, QEvent* event)
{
    // The foot is laid out before the first picture, so the others follow once
    // the whole pass is done.
    if (event->type() == QEvent::Resize && watched == &m_foot && !m_placing) {
        m_placing = true;
        // The flag merges a burst of resizes into one queued PlaceAll; it is cleared before
        // placing, so a resize caused by the placing queues another pass.
        QTimer::singleShot(0, this, [this] {
            m_placing = false;
            PlaceAll();
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace fingrove
