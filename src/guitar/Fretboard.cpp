/*
 * Models the guitar neck behind the guitar window: a note table built from the open strings, one
 * marker state and square per fret and string, and a hit table that says which positions take
 * clicks. SetLayout takes the squares from the geometry, then closes and hides everything.
 * SeeAllNotes and SeeChordNotes offer markers and open their hit boxes. HitTest remembers the fret
 * and string under the pointer, and the next MouseDownOnNeck or MouseDownOnLabel turns that into
 * changes of the working chord through ClickString, then tells the current task. Changes end in
 * Changed, which asks the view, when one is set, to paint again.
 */
#include "guitar/Fretboard.h"

#include "guitar/FretboardView.h"
#include "guitar/GuitarGeometry.h"
#include "program/RunModels.h"
#include "program/RunVariables.h"
#include "program/TaskObject.h"
#include "text/UiTextId.h"
#include "text/UiTextTable.h"
#include "theory/ChordFiler.h"
#include "theory/ChordObject.h"
#include "util/Rounding.h"

#include <algorithm>

namespace fingrove {

namespace {

// Marks a string with no held marker; marker indices start at 0, so it never names one.
constexpr int NoHeldShape = -1;

} // namespace

Fretboard::Fretboard(RunModels& models, const RunVariables& run, const UiTextTable& texts,
                     const ChordFiler& filer)
    : m_models(models), m_run(run), m_texts(texts), m_filer(filer)
{
    m_heldShape.fill(NoHeldShape);
    // Before any layout the shape width is 0, so every hit cell becomes 0 and no hit box has any
    // width.
    CloseToClicks();
    // Built for the default MaxFrets until SetLayout gives the real count.
    FillFretboardWithNotes();
}

void Fretboard::SetLayout(const GuitarGeometry& geometry)
{
    // The marker, note and hit tables are sized for MaxFrets, so the count is kept within them.
    m_numberFrets = std::clamp(geometry.NumberFrets(), 0, Neck::MaxFrets);
    m_shapeWidth = geometry.ShapeWidth();
    m_orientation = geometry.Orientation();
    m_mirror = geometry.Mirror();
    m_capoSize = geometry.CapoSize();
    // Slots past the new neck keep an empty square.
    m_markerRects.fill(QRectF());
    // ShapeFromFretString uses the new fret count, so that count must be set first: with 12 frets,
    // fret 3 of string 2 is 13 * 1 + 3 = 16.
    for (int s = 1; s <= Neck::Strings; ++s) {
        for (int f = 0; f <= m_numberFrets; ++f)
            m_markerRects[Slot(ShapeFromFretString(f, s))] = geometry.MarkerRect(s, f);
    }
    // The picture was laid out afresh: nothing is shown or offered until the
    // task offers its markers again.
    for (MarkerState& marker : m_markers)
        marker.Visible = false;
    // Runs after the new shape width is taken, so the closed value matches the new layout.
    CloseToClicks();
    // Held indices from the old layout would name other markers under the new fret count.
    m_heldShape.fill(NoHeldShape);
    // A press before the next HitTest must not act on a hit from the old layout.
    m_hitMatched = false;
    FillFretboardWithNotes();
    Changed();
}

int Fretboard::LeftOf(int marker) const
{
    // Rounded to whole twips for the integer hit table.
    return Round(m_markerRects[Slot(marker)].left());
}

int Fretboard::TopOf(int marker) const
{
    return Round(m_markerRects[Slot(marker)].top());
}

void Fretboard::Changed()
{
    // Without a view the state still changes; only the repaint is skipped.
    if (m_view)
        m_view->MarkersChanged();
}

void Fretboard::TellTask()
{
    if (m_run.CurrentTask)
        m_run.CurrentTask->Help();
}

void Fretboard::FillFretboardWithNotes()
{
    // Slot 0 of each column and frets past the neck stay 0.
    for (auto& column : m_fretNotes)
        column.fill(0);
    for (int s = 1; s <= Neck::Strings; ++s) {
        // Column 0 holds the open string and each fret lies a semitone above the one before:
        // string 1 opening at 8 reaches 13 at fret 5, the open value of string 2.
        m_fretNotes[0][size_t(s)] = m_openString[size_t(s)];
        for (int f = 1; f <= m_numberFrets; ++f)
            m_fretNotes[size_t(f)][size_t(s)] = int16_t(m_fretNotes[size_t(f - 1)][size_t(s)] + 1);
    }
}

void Fretboard::ResetStringToOpen(int string)
{
    ChordObject& chord = m_models.Chord();
    // The open string sounds at the capo: with the capo at 2, the note is the open value plus 2
    // and the fret is 2.
    chord.SetNote(string, OpenString(string) + CapoFretPosition);
    chord.SetFret(string, CapoFretPosition);
    chord.SetInterval(string, 0);
    chord.SetFinger(string, 0);
}

void Fretboard::InitialiseStringsSilent(StringState silence)
{
    ChordObject& chord = m_models.Chord();
    // Every string goes back to its open note at the capo before taking the given silence.
    for (int s = 1; s <= Neck::Strings; ++s) {
        ResetStringToOpen(s);
        chord.SetMute(s, silence);
        ShowStringLabel(s);
    }
}

void Fretboard::SetStringNote(int fret, int string)
{
    ChordObject& chord = m_models.Chord();
    // Read from the note table, so fret must lie within 0..NumberFrets.
    const int note = FretNotes(fret, string);
    // The interval follows the relative number of the fretted note within the chord.
    chord.SetInterval(string, chord.NoteInterval(ChordObject::RelativeNoteNumber(note)));
    chord.SetNote(string, note);
}

void Fretboard::ShowStringLabel(int string)
{
    const ChordObject& chord = m_models.Chord();
    QString text;
    // Any state but Sounds shows a grey, disabled string button and an X label.
    if (chord.Mute(string) != StringState::Sounds) {
        if (m_view) {
            m_view->ColourStringButton(string, MutedButtonColour);
            m_view->EnableStringButton(string, false);
        }
        text = QStringLiteral("X");
    } else {
        // A sounding string's button is usable only while the Sound toggle is down.
        if (m_view)
            m_view->EnableStringButton(string, m_view->SoundToggleDown());
        text = m_filer.Notes(ChordObject::RelativeNoteNumber(chord.Note(string)));
    }
    if (m_view)
        m_view->ShowLabelText(string, text);
}

void Fretboard::HoldNote(int fret, int string)
{
    // A fret off this neck has no marker to hold.
    if (fret < 0 || fret > m_numberFrets)
        return;
    SetStringNote(fret, string);
    const int m = ShapeFromFretString(fret, string);
    MarkerState& marker = MarkerAt(m);
    marker.Solid = true;
    marker.BorderWidth = 2;
    marker.Visible = true;
    // The button takes whatever border colour the marker was last given.
    if (m_view && m_view->SoundToggleDown())
        m_view->ColourStringButton(string, marker.BorderColour);
    // An open string (at the capo) is a black dot in its chord-tone ring.
    if (fret == CapoFretPosition)
        marker.FillColour = MarkerState::Black;
    // Remembered so AutoHoldString and QuickDisplay can hide this marker when the string moves.
    m_heldShape[size_t(string)] = int16_t(m);
    Changed();
}

void Fretboard::ShowChordToneRing(int visible, int tone, int marker, int fret, int string)
{
    MarkerState& m = MarkerAt(marker);
    m.Visible = visible != 0;
    // tone is a 1-based chord position; the seven colours are indexed from 0.
    m.FillColour = m.BorderColour = NoteColours(tone - 1);
    m.Solid = false;
    m.BorderWidth = 2;
    // Writing the column's left edge and this string's top opens the position to HitTest and
    // ClickString, whatever visible is.
    m_hitCoordinates[size_t(fret)][0] = LeftOf(marker);
    m_hitCoordinates[size_t(fret)][size_t(string)] = TopOf(marker);
}

void Fretboard::SeeChordNotes(int visible)
{
    const ChordObject& chord = m_models.Chord();
    const int capo = CapoFretPosition;
    const auto ring = [&](int tone, int fret, int string) {
        if (fret >= 0 && fret <= m_numberFrets)
            ShowChordToneRing(visible, tone, ShapeFromFretString(fret, string), fret, string);
    };
    // A relative note of 0 ends the chord's list.
    for (int k = 1; k <= ChordObject::MaxChordNotes && chord.RelativeNote(k) > 0; ++k) {
        const int tone = chord.RelativeNote(k);
        for (int s = 1; s <= Neck::Strings; ++s) {
            // With the capo off the neck there is no capo column to measure from.
            if (capo > m_numberFrets)
                continue;
            // The note sounding at the capo fret, and how far above it the tone lies.
            const int open = ChordObject::RelativeNoteNumber(FretNotes(capo, s));
            // Semitones from the capo note up to the tone, 0..11: open 5 and tone 3 give 3 + 12 -
            // 5 = 10.
            const int distance = tone == open ? 0 : (tone > open ? tone - open : tone + 12 - open);
            // The ring is coloured by chord position k; the lambda drops any fret beyond the neck.
            ring(k, capo + distance, s);
            // The same tone an octave higher, when the neck reaches it.
            if (capo + distance + 12 <= m_numberFrets)
                ring(k, capo + distance + 12, s);
        }
    }
    Changed();
}

void Fretboard::SeeAllNotes(int all)
{
    const bool show = all != 0;
    // Showing starts at the capo; hiding starts at fret 0 so every position is closed.
    const int first = show ? CapoFretPosition : 0;
    for (int s = 1; s <= Neck::Strings; ++s) {
        for (int f = first; f <= m_numberFrets; ++f) {
            const int m = ShapeFromFretString(f, s);
            MarkerState& marker = MarkerAt(m);
            marker.FillColour = marker.BorderColour = MarkerState::White;
            marker.BorderWidth = 2;
            if (show) {
                marker.Visible = true;
                marker.Solid = false;
                m_hitCoordinates[size_t(f)][size_t(s)] = TopOf(m);
            } else {
                // ClickString skips any position whose top is not positive.
                m_hitCoordinates[size_t(f)][size_t(s)] = -m_shapeWidth;
                marker.Solid = true;
                marker.Visible = false;
            }
        }
    }
    // Columns below the capo keep what the last hiding gave them: unclickable.
    for (int f = CapoFretPosition; f <= m_numberFrets; ++f)
        m_hitCoordinates[size_t(f)][0] = show ? LeftOf(ShapeFromFretString(f, 1)) : -m_shapeWidth;
    Changed();
}

void Fretboard::AutoHoldString()
{
    const ChordObject& chord = m_models.Chord();
    for (int s = 1; s <= Neck::Strings; ++s) {
        // The marker held before is hidden first; HoldNote ignores a fret off the neck, so a
        // string may end with nothing shown.
        if (m_heldShape[size_t(s)] != NoHeldShape)
            MarkerAt(m_heldShape[size_t(s)]).Visible = false;
        if (chord.Mute(s) == StringState::Sounds)
            HoldNote(chord.Fret(s), s);
        ShowStringLabel(s);
    }
    Changed();
}

void Fretboard::CloseToClicks()
{
    // Left edges and tops alike: ClickString then skips every position, and HitTest can match a
    // column only at negative x.
    for (auto& column : m_hitCoordinates)
        column.fill(-m_shapeWidth);
}

void Fretboard::SetMarkerVisible(int index, bool visible)
{
    // IsMarker bounds the index to the current neck, not to the whole array.
    if (!IsMarker(index))
        return;
    MarkerAt(index).Visible = visible;
    Changed();
}

void Fretboard::QuickDisplay(int slot)
{
    const ChordObject& chord = m_models.Chord();
    for (int s = 1; s <= Neck::Strings; ++s) {
        if (m_heldShape[size_t(s)] != NoHeldShape)
            MarkerAt(m_heldShape[size_t(s)]).Visible = false;
        const int fret = chord.ChordFret(slot, s);
        if (chord.ChordMute(slot, s) == StringState::Sounds && fret >= 0 && fret <= m_numberFrets) {
            const int m = ShapeFromFretString(fret, s);
            // Only visibility changes, so the stored chord is drawn in whatever look each marker
            // last had.
            MarkerAt(m).Visible = true;
            // Recorded so the next call, or AutoHoldString, hides these markers again.
            m_heldShape[size_t(s)] = int16_t(m);
        }
    }
    Changed();
}

void Fretboard::ClickString(int string, ClickMode mode)
{
    ChordObject& chord = m_models.Chord();
    // Walks every position of the string, from the capo up, that the hit table offers.
    for (int f = CapoFretPosition; f <= m_numberFrets; ++f) {
        if (m_hitCoordinates[size_t(f)][size_t(string)] <= 0)
            continue;
        const int m = ShapeFromFretString(f, string);
        if (mode == ClickMode::Place) {
            // The clicked fret comes from the last HitTest. A label left-click sets Muted first,
            // so there no fret is held and every offered position becomes a thin ring.
            if (f == m_clickedFret && chord.Mute(string) != StringState::Muted) {
                HoldNote(f, string);
                chord.SetFret(string, m_clickedFret);
                chord.SetMute(string, StringState::Sounds);
                MarkerAt(m).Visible = true;
            } else {
                // The string's other offered positions become thin rings.
                MarkerState& marker = MarkerAt(m);
                marker.Solid = false;
                marker.BorderWidth = 1;
                marker.Visible = true;
            }
        } else {
            MarkerState& marker = MarkerAt(m);
            marker.Solid = false;
            marker.BorderWidth = 2;
            // Each offered position sends the string back to open at the capo; Muted survives, any
            // other state becomes NoNote.
            ResetStringToOpen(string);
            if (chord.Mute(string) != StringState::Muted)
                chord.SetMute(string, StringState::NoNote);
        }
    }
    ShowStringLabel(string);
    Changed();
}

bool Fretboard::TakesClicks() const
{
    return m_run.TaskMode != Task::StandardChords && m_run.TaskMode != Task::StoredChords;
}

NeckHit Fretboard::HitTest(double x, double y)
{
    NeckHit hit;
    if (!TakesClicks()) {
        hit.Ignored = true;
        return hit;
    }
    const int width = m_shapeWidth;
    bool column = false;
    int f = 0;
    // The first column whose open interval (left, left + width) holds x wins: with left 1000 and
    // width 200, x must lie strictly between 1000 and 1200.
    for (; f <= m_numberFrets; ++f) {
        const int left = m_hitCoordinates[size_t(f)][0];
        if (left < x && x < left + width) {
            column = true;
            break;
        }
    }
    // The loop ends one past the last fret; falling back to the last column keeps the row lookup
    // inside the table.
    if (!column)
        f = m_numberFrets;
    bool row = false;
    int s = 1;
    for (; s <= Neck::Strings; ++s) {
        const int top = m_hitCoordinates[size_t(f)][size_t(s)];
        if (top < y && y < top + width) {
            row = true;
            break;
        }
    }
    // Likewise the remembered string stays within 1..6 on a miss.
    if (!row)
        s = Neck::Strings;
    // Kept for the next MouseDownOnNeck, which acts only when both column and row matched.
    m_clickedFret = f;
    m_clickedString = s;
    m_hitMatched = column && row;

    hit.Matched = m_hitMatched;
    hit.Fret = f;
    hit.String = s;
    if (hit.Matched) {
        // A column at or below the capo sounds the open string.
        hit.Hint = m_texts.UiText(f <= CapoFretPosition ? TextId::LeaveStringOpenHint
                                                        : TextId::FretTheStringHint);
        // The hint sits three marker widths right of and below the pointer.
        hit.HintAt = QPointF(x + 3.0 * width, y + 3.0 * width);
    }
    return hit;
}

bool Fretboard::MouseDownOnNeck(bool leftButton)
{
    // A press with no matched hit, or in a task that only shows the neck, changes nothing.
    if (!TakesClicks() || !m_hitMatched)
        return false;
    ChordObject& chord = m_models.Chord();
    const int s = m_clickedString;
    if (leftButton) {
        // Sounds is set before Place so the clicked fret is held; NoNote before Cancel sends the
        // string to open.
        chord.SetMute(s, StringState::Sounds);
        ClickString(s, ClickMode::Place);
    } else {
        chord.SetMute(s, StringState::NoNote);
        ClickString(s, ClickMode::Cancel);
    }
    TellTask();
    return true;
}

bool Fretboard::MouseDownOnLabel(int string, bool leftButton)
{
    if (!TakesClicks())
        return false;
    ChordObject& chord = m_models.Chord();
    if (leftButton) {
        // Muted before Place leaves every offered position a thin ring and the label an X.
        chord.SetMute(string, StringState::Muted);
        ClickString(string, ClickMode::Place);
    } else {
        chord.SetMute(string, StringState::NoNote);
        ClickString(string, ClickMode::Cancel);
    }
    TellTask();
    return true;
}

void Fretboard::PositionCapo()
{
    const int capo = CapoFretPosition;
    // No capo, a capo beyond the neck, or no layout yet (width 0) hides the bar.
    if (capo <= 0 || capo > m_numberFrets || m_shapeWidth <= 0) {
        m_capoVisible = false;
    } else {
        // From just above the marker nearest the window's top, across all six strings.
        const QRectF string1 = MarkerRect(ShapeFromFretString(capo, 1));
        // In mirror view string 1 is the top marker; otherwise string 6 is.
        const QRectF upper = m_mirror == -1 ? string1 : MarkerRect(ShapeFromFretString(capo, 6));
        // The bar has the size SetLayout took from the geometry.
        m_capoRect = QRectF(QPointF(string1.left(), upper.top() - m_shapeWidth / 4.0), m_capoSize);
        m_capoVisible = true;
    }
    Changed();
}

} // namespace fingrove
