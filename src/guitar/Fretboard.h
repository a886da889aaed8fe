#pragma once

#include "guitar/MarkerState.h"
#include "guitar/NeckHit.h"
#include "theory/Neck.h"
#include "theory/StringState.h"

#include <QRectF>
#include <QSizeF>
#include <array>
#include <cstdint>

namespace fingrove {

class FretboardView;
class GuitarGeometry;
class ChordFiler;
class RunModels;
class UiTextTable;
struct RunVariables;

// The musical model of the guitar neck: the open strings, the note under every
// fret, which markers are offered and held, and what a click on the neck or on
// a string label does to the working chord. Marker looks are kept as data; the
// guitar window paints them.
//
// Strings are 1..6 from the low E side. Frets are absolute from the nut. Marker
// positions and hit coordinates are window twips (origin at the window's top
// left corner, x to the right, y down).
class Fretboard {
public:
    static constexpr int Markers = (Neck::MaxFrets + 1) * Neck::Strings; // 114
    static constexpr int HighestCapo = 11;
    // The main window's string button of a string that does not sound.
    static constexpr uint32_t MutedButtonColour = 0xC0C0C0;

    enum class ClickMode { Place, Cancel };

    Fretboard(RunModels& models, const RunVariables& run, const UiTextTable& texts,
              const ChordFiler& filer);
    Fretboard(const Fretboard&) = delete;
    Fretboard& operator=(const Fretboard&) = delete;

    void SetView(FretboardView* view) { m_view = view; }

    // --- Variables ---
    int16_t CapoFretPosition = 0; // 0 = no capo
    int16_t PegNumber = 6;        // string whose peg or string button was used last
    int16_t PegUp = 0;            // -1 after an up arrow, 0 after a down arrow

    // --- Layout, from the guitar's geometry ---
    // Takes the marker squares, their size, the view and the number of frets;
    // every marker is hidden. The note table follows the new number of frets.
    void SetLayout(const GuitarGeometry& geometry);
    int NumberFrets() const { return m_numberFrets; }
    int ShapeWidth() const { return m_shapeWidth; }
    int Orientation() const { return m_orientation; }
    int Mirror() const { return m_mirror; }
    // Square of marker `index` in window twips (empty before a layout).
    QRectF MarkerRect(int index) const { return m_markerRects[Slot(index)]; }

    // --- Tables ---
    int OpenString(int string) const { return m_openString[size_t(string)]; }
    void SetOpenString(int string, int note) { m_openString[size_t(string)] = int16_t(note); }
    uint32_t NoteColours(int i) const { return m_noteColours[size_t(i)]; }
    void SetNoteColours(int i, uint32_t rgb) { m_noteColours[size_t(i)] = rgb; }
    int FretNotes(int fret, int string) const { return m_fretNotes[size_t(fret)][size_t(string)]; }
    // [f, 0]: left edge of fret column f; [f, s]: top of the marker of fret f on string s.
    int HitCoordinates(int fret, int column) const
    {
        return m_hitCoordinates[size_t(fret)][size_t(column)];
    }
    int HeldShape(int string) const { return m_heldShape[size_t(string)]; }
    int ClickedString() const { return m_clickedString; }
    int ClickedFret() const { return m_clickedFret; }
    const MarkerState& Marker(int index) const { return m_markers[Slot(index)]; }
    // Whether `index` names a marker of the current neck.
    bool IsMarker(int index) const
    {
        return index >= 0 && index < (m_numberFrets + 1) * Neck::Strings;
    }

    static int StringsAndFrets() { return Markers - 1; }
    int ShapeFromFretString(int fret, int string) const
    {
        return (m_numberFrets + 1) * (string - 1) + fret;
    }

    // --- Operations ---
    void FillFretboardWithNotes();
    void ResetStringToOpen(int string);
    void InitialiseStringsSilent(StringState silence);
    void SetStringNote(int fret, int string);
    void ShowStringLabel(int string);
    void HoldNote(int fret, int string);
    void ShowChordToneRing(int visible, int tone, int marker, int fret, int string);
    void SeeChordNotes(int visible);
    void SeeAllNotes(int all);
    void AutoHoldString();
    // No position takes clicks any more; the markers stay as they are. Offering
    // notes again (SeeAllNotes, SeeChordNotes) opens the neck again.
    void CloseToClicks();
    // Shows or hides one marker, as it is (the tuner blinks the string it sounds).
    void SetMarkerVisible(int index, bool visible);
    // Shows the stored chord of bank slot `slot` (the slot a sequence cell
    // points at) without touching the working chord.
    void QuickDisplay(int slot);
    void ClickString(int string, ClickMode mode);

    // --- The mouse ---
    // Whether clicks change the working chord in the current task (the Standard
    // and Stored chords tasks only show the neck).
    bool TakesClicks() const;
    // Which marker's hit box holds the point (window twips); remembered for the
    // next button press.
    NeckHit HitTest(double x, double y);
    // A button pressed on the neck at the point last tested. Returns whether
    // the working chord was changed (and the task told).
    bool MouseDownOnNeck(bool leftButton);
    // A button pressed on the label of `string`.
    bool MouseDownOnLabel(int string, bool leftButton);

    // --- The capo bar ---
    void PositionCapo();
    bool CapoVisible() const { return m_capoVisible; }
    QRectF CapoRect() const { return m_capoRect; }

private:
    static size_t Slot(int index) { return size_t(index); }
    MarkerState& MarkerAt(int index) { return m_markers[Slot(index)]; }
    int LeftOf(int marker) const;
    int TopOf(int marker) const;
    void Changed();
    void TellTask();

    RunModels& m_models;
    const RunVariables& m_run;
    const UiTextTable& m_texts;
    const ChordFiler& m_filer;
    FretboardView* m_view = nullptr;

    int m_numberFrets = Neck::MaxFrets;
    int m_shapeWidth = 0;
    int m_orientation = 1;
    int m_mirror = 1;
    QSizeF m_capoSize;

    std::array<int16_t, 8> m_openString{0, 8, 13, 18, 23, 27, 32, 0}; // [1..7]
    std::array<uint32_t, 7> m_noteColours{0xFFFF00, 0x00FF00, 0xFF0000, 0xFFFFFF,
                                          0xFF00FF, 0x00FFFF, 0x8080FF};
    std::array<std::array<int16_t, Neck::Strings + 1>, Neck::MaxFrets + 1> m_fretNotes{};
    std::array<std::array<int32_t, Neck::Strings + 1>, Neck::MaxFrets + 1> m_hitCoordinates{};
    std::array<int16_t, Neck::Strings + 1> m_heldShape{};
    std::array<MarkerState, Markers> m_markers{};
    std::array<QRectF, Markers> m_markerRects{};
    int m_clickedString = Neck::Strings;
    int m_clickedFret = Neck::MaxFrets;
    bool m_hitMatched = false;

    bool m_capoVisible = false;
    QRectF m_capoRect;
};

} // namespace fingrove
