// The chord-book half of ChordFiler: reading a type's record from chords.dat
// and putting its shapes on the working chord.

#include "theory/ChordBookFile.h"
#include "theory/ChordFiler.h"
#include "theory/ChordObject.h"
#include "util/ProgramFolder.h"

namespace fingrove {

namespace {

constexpr int WorkingChord = 0;

// Runs `work` with the working chord selected, then selects the previous slot again.
template <typename Work>
void OnWorkingChord(ChordObject& chord, Work work)
{
    const int selection = chord.Selection();
    chord.SetSelection(WorkingChord);
    work();
    chord.SetSelection(selection);
}

// The working chord as a shape: only a muted string counts as not sounding.
ChordShape WorkingShape(const ChordObject& chord)
{
    const ChordRecord& working = chord.Record(WorkingChord);
    ChordShape shape;
    shape.Fret = working.Fret;
    shape.Finger = working.Finger;
    for (size_t i = 0; i < shape.Mute.size(); ++i)
        shape.Mute[i] =
            working.Mute[i] == StringState::Muted ? StringState::Muted : StringState::Sounds;
    return shape;
}

// Writes frets and fingers, and the string states when `withMutes` is set (the
// placement never changes them, and a string with no note chosen stays so).
void SetWorkingShape(ChordObject& chord, const ChordShape& shape, bool withMutes)
{
    OnWorkingChord(chord, [&] {
        for (int s = 1; s <= Neck::Strings; ++s) {
            const auto i = static_cast<size_t>(s - 1);
            chord.SetFret(s, shape.Fret[i]);
            chord.SetFinger(s, shape.Finger[i]);
            if (withMutes)
                chord.SetMute(s, shape.Mute[i]);
        }
    });
}

} // namespace

FileError ChordFiler::GetChordFile(const ProgramFolder& folder, const ChordObject& chord,
                                   int capoFretPosition)
{
    m_hasBookRecord = false;
    for (int j = 0; j < ChordPictures; ++j)
        m_chordShapes[static_cast<size_t>(j)] = static_cast<int16_t>(j + 1);

    ChordBookRecord record;
    const FileError error = ChordBookFile::ReadRecord(folder.ReadPath(ChordBookFile::Name()),
                                                      ChordClassPointer(chord.Subscript), record);
    if (!error.Ok())
        return error;
    m_bookRecord = record;
    m_hasBookRecord = true;

    // The root as it is fingered behind the capo chooses the shapes.
    const int root = Fold(chord.Record(WorkingChord).Root - capoFretPosition + 12);
    for (int j = 0; j < ChordPictures; ++j)
        m_chordShapes[static_cast<size_t>(j)] =
            static_cast<int16_t>(m_bookRecord.PictureShape(root, j));
    return {};
}

void ChordFiler::GetChord(int chordNo, ChordObject& chord, int capoFretPosition) const
{
    ChordShape shape;
    if (m_hasBookRecord && chordNo >= 1 && chordNo <= ChordPictures) {
        shape = m_bookRecord.Shape(m_chordShapes[static_cast<size_t>(chordNo - 1)]);
    } else {
        shape.Mute.fill(StringState::Muted);
    }
    SetWorkingShape(chord, shape, true);
    NormaliseShape(chord, capoFretPosition);
}

void ChordFiler::NormaliseShape(ChordObject& chord, int capoFretPosition)
{
    ChordShape shape = WorkingShape(chord);
    shape.Place(chord.Record(WorkingChord).Root, capoFretPosition);
    SetWorkingShape(chord, shape, false);
}

} // namespace fingrove
