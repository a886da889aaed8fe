#include "tasks/StoredChordStrip.h"

#include "app/MainWindow.h"
#include "program/RunContext.h"
#include "guitar/ui/ChordGraphics.h"
#include "tasks/StoredChordPicture.h"
#include "util/Rounding.h"
#include "util/Twips.h"

#include <QEvent>
#include <QTimer>

namespace fingrove {

namespace {

const QString StripName = QStringLiteral("StoredChordStrip");

QWidget* Foot(const MainWindow& window) {
    return window.Control(QStringLiteral("Picture2"));
}

} // namespace

StoredChordStrip::StoredChordStrip(MainWindow& window, RunContext& context)
    : QObject(&window), m_window(window), m_context(context) {
    setObjectName(StripName);
    if (QWidget* foot = Foot(window))
        foot->installEventFilter(this);
}

StoredChordStrip& StoredChordStrip::Of(MainWindow& window, RunContext& context) {
    if (auto* strip = window.findChild<StoredChordStrip*>(StripName, Qt::FindDirectChildrenOnly))
        return *strip;
    return *new StoredChordStrip(window, context);
}

StoredChordPicture* StoredChordStrip::Picture(int index) const {
    return m_window.Control<StoredChordPicture>(QStringLiteral("Picture1"), index);
}

QRect StoredChordStrip::PlaceTwips(int index) const {
    QWidget* first = m_window.Control(QStringLiteral("Picture1"), 0);
    if (!first)
        return {};
    QRect twips = m_window.Layout().CurrentTwips(first);
    if (twips.isNull()) {
        twips = PixelsToTwips(QRectF(first->geometry())).toRect();
    }
    const int slot = index + 1;
    int k = slot % ChordObject::VisibleChords;
    if (k == 0)
        k = ChordObject::VisibleChords;
    twips.moveLeft(k * twips.x() + (k - 1) * twips.width());
    return twips;
}

void StoredChordStrip::Place(StoredChordPicture* picture) const {
    // The first picture is laid out with the window.
    if (!picture || picture->Index() == 0)
        return;
    const QRect t = PlaceTwips(picture->Index());
    const auto px = [](int twips) { return Round(TwipsToPixels(twips)); };
    picture->setGeometry(px(t.x()), px(t.y()), std::max(0, px(t.width())),
                         std::max(0, px(t.height())));
}

void StoredChordStrip::PlaceAll() const {
    QWidget* foot = Foot(m_window);
    if (!foot)
        return;
    for (auto* picture :
         foot->findChildren<StoredChordPicture*>(QString(), Qt::FindDirectChildrenOnly))
        Place(picture);
}

StoredChordPicture* StoredChordStrip::Create(int index) {
    StoredChordPicture* picture = Picture(index);
    if (!picture) {
        picture = new StoredChordPicture(m_context, index, Foot(m_window));
        picture->setToolTip(m_context.UiText(96));
    }
    Place(picture);
    return picture;
}

void StoredChordStrip::Remove(int index) {
    StoredChordPicture* picture = Picture(index);
    if (!picture)
        return;
    if (index == 0) {
        picture->hide();
        picture->SetSelected(false);
        return;
    }
    delete picture;
}

void StoredChordStrip::Display(int slot) {
    StoredChordPicture* picture = Create(slot - 1);
    if (!picture)
        return;
    picture->SetSelected(false);
    picture->show();
    picture->raise();
    ChordObject& chord = m_context.Chord();
    const int selection = chord.Selection();
    chord.SetSelection(slot);
    // Drawing the slot also shows its page, in the page's colour.
    picture->SetPicture(
        ChordGraphics(m_context, m_context.Board().CapoFretPosition)
            .DrawChordWithLabel(slot - 1, picture->size(), picture->devicePixelRatioF()));
    chord.SetSelection(selection);
}

void StoredChordStrip::SetTips(const QString& tip, int last) {
    for (int index = 0; index <= last; ++index) {
        if (StoredChordPicture* picture = Picture(index))
            picture->setToolTip(tip);
    }
}

bool StoredChordStrip::eventFilter(QObject* watched, QEvent* event) {
    // The foot is laid out before the first picture, so the others follow once
    // the whole pass is done.
    if (event->type() == QEvent::Resize && watched == Foot(m_window) && !m_placing) {
        m_placing = true;
        QTimer::singleShot(0, this, [this] {
            m_placing = false;
            PlaceAll();
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace fingrove
