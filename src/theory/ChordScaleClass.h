#pragma once

#include "theory/ChordSelectorListener.h"

#include <QList>
#include <array>
#include <cstdint>

namespace fingrove {

class ChordFiler;
class ChordObject;
class ChordWindowListener;

// What the chord selector's two lists hold when a scale is applied.
struct ScaleChoice {
    int ScaleIndex = 0;     // scale list index; 0 = no scale
    int32_t ScaleMask = 0;  // the entry's item data: its note set doubled
    int FirstNoteEntry = 0; // first-note list index; the first note is entry + 1
};

// The chord selector's lists: the chord types by family, or the chords that
// belong to a scale with the kind of fit marked, and the twelve note circles.
// Made where it is used; keeps nothing between uses.
class ChordScaleClass {
public:
    // Either listener may be missing.
    ChordScaleClass(const ChordFiler& filer, const ChordObject& chord,
                    ChordSelectorListener* selector, ChordWindowListener* window);

    // The tree of chord types by family, and the Chord menu captioned from the
    // catalogue. Returns the tree's lines.
    QList<SelectorLine> FillChordTypeCombo();

    // Applies the scale chosen in the selector's lists. The accompaniment's
    // scale mask and its use of the scale (PlayJazz) are set through the last
    // two arguments. Unless a sequence file is being read, the first chord of
    // the tree becomes the current chord and the circles show it.
    void SelectRoot(const ScaleChoice& choice, bool sequenceLoading, int32_t& scaleMask,
                    int16_t& playJazz);

    // Every chord type on every root that relates to the scale, marked
    // " =" (exactly the scale's notes), " >" (all of them and more),
    // " <" (only notes of the scale) or " ~" (none of the type's colour notes is
    // in the scale); ordered by type, then by root upward from the first note.
    QList<SelectorLine> ListScaleChords(int32_t scaleMask, int firstNoteEntry);

    // The twelve circles for a chord note set (0 for none) on the current
    // chord's root, with the scale's notes marked.
    std::array<NoteCircle, 12> DrawChord(int chordSet, int32_t scaleMask, int firstNoteEntry);

    // The mark of a chord (set x, colour notes y, both moved to the root) against
    // the scale window w; empty when it does not relate to the scale.
    static QString ScaleMark(int32_t x, int32_t y, int32_t w);

private:
    void AddChordFamily(QList<SelectorLine>& lines, int& base, int topLevel, int count) const;

    const ChordFiler& m_filer;
    const ChordObject& m_chord;
    ChordSelectorListener* m_selector;
    ChordWindowListener* m_window;
};

} // namespace fingrove
