#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

namespace fingrove {

// An entry of the scale list: the scale's name and, as item data, its note set
// doubled (set × 4097, the 12 bits repeated above themselves).
struct ScaleEntry {
    QString Name;
    int32_t ItemData = 0;
    bool operator==(const ScaleEntry&) const = default;
};

// A line of the chord selector's tree. Level 1 lines stand at the top; level 2
// lines are nested under the level 1 line above them. Item data: the chord type
// index, plus the root note × 65536 for the chords of a scale.
struct SelectorLine {
    QString Text;
    int Level = 1;
    int32_t ItemData = 0;
    bool operator==(const SelectorLine&) const = default;
};

// How one of the twelve note circles is drawn. Every circle has a thin black
// border and no fill pattern, and a transparent (white) background, except:
// InScale - an opaque cyan background;
// InChord - an opaque background and a cross-hatched fill;
// IsRoot  - (the chord's root) a yellow border of width 2.
struct NoteCircle {
    bool InScale = false;
    bool InChord = false;
    bool IsRoot = false;
    bool operator==(const NoteCircle&) const = default;
};

// What the chord lists tell the chord selector window.
class ChordSelectorListener {
public:
    virtual ~ChordSelectorListener() = default;

    // The scale list holds `entries` in order, entry 0 selected.
    virtual void FillScaleList(const QList<ScaleEntry>& entries) = 0;
    // The first-note list holds the twelve note names, entry 0 selected.
    virtual void FillFirstNoteList(const QStringList& names) = 0;
    // Entry `index` of the first-note list shows `name` (a note respelled).
    virtual void SetFirstNoteName(int index, const QString& name) = 0;
    virtual void ShowFirstNoteList(bool visible) = 0;

    // The tree is cleared and filled with `lines`.
    virtual void ShowTree(const QList<SelectorLine>& lines) = 0;
    // Selects the tree's first line and runs its click, which makes it the
    // current chord.
    virtual void SelectFirstTreeLine() = 0;

    // Circle k stands for the note k semitones above the scale's first note.
    virtual void ShowNoteCircles(const std::array<NoteCircle, 12>& circles) = 0;
};

} // namespace fingrove
