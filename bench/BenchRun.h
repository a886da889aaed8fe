#pragma once

// What the benchmarks share: a run on the shipped data with a scratch user
// folder and a silent sound engine, and a working state as large as the
// program allows (a full bank and a long sequence).

#include "program/QuietDialogs.h"
#include "run/HeadlessRun.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sound/MCIClass.h"
#include "theory/ChordObject.h"

#include <QTemporaryDir>
#include <memory>

namespace fingrove::bench {

constexpr int StoredChords = ChordObject::GetLimit;
constexpr int Cells = 2000;

struct BenchRun {
    BenchRun()
        : headless(ProgramFolder(QStringLiteral(FINGROVE_BUILD_DATA), user.path()),
                   SettingsStore(user.filePath(QStringLiteral("fingrove.ini"))), dialogs)
    {
        context.Run.VersionTag = QStringLiteral("^1.0h");
        Ready = headless.LoadCatalogue(false).Ok();
    }

    QTemporaryDir user;
    QuietDialogs dialogs;
    HeadlessRun headless;
    RunContext& context = headless.Context;
    bool Ready = false;
};

// A full bank of catalogue chords, 2,000 cells over them on a strum of four
// picks (every seventh cell blank), and a title and notes.
inline void FillState(RunContext& c)
{
    ChordObject& chord = c.Chord();
    for (int slot = 1; slot <= StoredChords; ++slot) {
        chord.SetSelection(slot);
        chord.SetRoot(slot % 12 + 1);
        const int type = slot % c.Filer.NumberChordTypes;
        chord.SetChordType(type);
        chord.SetName(c.Filer.ShortName(type));
        for (int s = 1; s <= 6; ++s) {
            chord.SetFret(s, (slot + s) % 5);
            chord.SetNote(s, 3 + 5 * s + (slot + s) % 5);
            chord.SetInterval(s, s % 4 + 1);
            chord.SetFinger(s, (slot + s) % 5 > 0 ? s % 4 + 1 : 0);
        }
    }
    chord.LastChord = StoredChords;
    chord.SetCount(StoredChords);

    PickSequenceClass& picks = c.Picks();
    for (int i = 0; i < 4; ++i) {
        picks.SetStrings(i, 6 - i);
        picks.SetDelay(i, i == 3 ? -768 : 48);
        picks.SetVolume(i, 100);
    }
    picks.PickLast = 3;

    SequenceClass& sequence = c.Sequence();
    for (int cell = Cells; cell >= 1; --cell) {
        sequence.SetPointer(cell);
        sequence.SetChordNumber(cell % StoredChords + 1);
        sequence.SetStrumChoice(0);
        sequence.SetLimit(cell % 7 == 0 ? 0 : 3);
    }
    sequence.Last = Cells;
    sequence.SetPointer(0);
    sequence.SongName = QStringLiteral("A long sequence");
    sequence.Comments = QStringLiteral("Every stored chord, again and again.");
}

} // namespace fingrove::bench
