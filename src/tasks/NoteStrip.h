#pragma once

#include "theory/ChordSelectorListener.h"

#include <QWidget>
#include <array>

namespace fingrove {

// Twelve note circles, one a semitone from the scale's first note: cyan where the
// scale has the note, cross-hatched where the chord does, a yellow ring on the root.
class NoteStrip : public QWidget {
    Q_OBJECT
public:
    explicit NoteStrip(QWidget* parent = nullptr);

    void SetCircles(const std::array<NoteCircle, 12>& circles);
    // The accompaniment's last note: a red dot in its circle (until the circles
    // are set again).
    void MarkPlayed(int box);
    int Played() const { return m_played; }
    const std::array<NoteCircle, 12>& Circles() const { return m_circles; }
    // The circle under x (0..11).
    int BoxAt(int x) const;

signals:
    void BoxPressed(int box);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF BoxRect(int box) const;
    std::array<NoteCircle, 12> m_circles{};
    int m_played = -1;
};

} // namespace fingrove
