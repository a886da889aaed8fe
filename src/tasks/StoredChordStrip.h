#pragma once

#include <QObject>

class QWidget;

namespace fingrove {

class RunContext;
class StoredChordPicture;
class WindowLayout;

// The stored-chord pictures in the foot panel of the main window: made when a
// slot first needs one, placed fifteen to a page after the first picture, drawn,
// and removed again. Slot n stands at place k = n mod 15 (15 for multiples of
// 15) of its page, at left = k x L0 + (k - 1) x W0 twips from the first
// picture's left L0 and width W0, with its top and size. The pictures follow
// the foot panel when the window is laid out again.
class StoredChordStrip : public QObject {
    Q_OBJECT
public:
    // The strip in `foot`, whose first picture ("Picture1_0") the window lays
    // out in `layout`.
    StoredChordStrip(RunContext& context, QWidget& foot, const WindowLayout& layout,
                     QObject* parent = nullptr);

    // Picture `index` (slot index + 1), or none.
    StoredChordPicture* Picture(int index) const;
    // Finds or makes picture `index` and puts it in its place.
    StoredChordPicture* Create(int index);
    // The picture's rectangle in twips, from the first picture's current one.
    QRect PlaceTwips(int index) const;
    // Picture 0 is only hidden; the others go.
    void Remove(int index);
    // Makes, places and draws the picture of `slot` from the bank, visible and
    // without the selection border. Drawing it shows the slot's page.
    void Display(int slot);
    // The tip of pictures 0..last.
    void SetTips(const QString& tip, int last);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place(StoredChordPicture* picture) const;
    void PlaceAll() const;

    RunContext& m_context;
    QWidget& m_foot;
    const WindowLayout& m_layout;
    bool m_placing = false;
};

} // namespace fingrove
