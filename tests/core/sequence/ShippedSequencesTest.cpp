#include "core/sequence/CatalogueHost.h"
#include "guitar/Fretboard.h"
#include "program/Version.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "song/SequenceSaverClass.h"
#include "sound/MCIClass.h"
#include "strums/StrumListClass.h"
#include "support/TestContext.h"
#include "theory/ChordObject.h"
#include "theory/SystemLists.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

constexpr std::array<int, 6> StandardTuning = {8, 13, 18, 23, 27, 32};

// Semitones from `root` up to `note`, 0..11.
int Above(int root, int note)
{
    return ((note - root) % 12 + 12) % 12;
}

// A stored chord is played as the chord book teaches it: its name is a type
// of the catalogue, every sounding string is fretted where the guitar's
// tuning gives its note, at or above the capo, and plays a note of that type;
// all the type's notes sound and the lowest string plays the root.
void ExpectPlayable(RunContext& c, int slot)
{
    SCOPED_TRACE(QStringLiteral("stored chord %1").arg(slot).toStdString());
    const ChordRecord& chord = c.Chord().Record(slot);
    const Fretboard& board = c.Board();
    EXPECT_EQ(c.Filer.ShortName(chord.ChordType), chord.Name.trimmed());
    const int notes = c.Filer.ChordClassInteger(chord.ChordType);
    int sounded = 0;
    int lowest = -1;
    for (int s = 1; s <= Neck::Strings; ++s) {
        const auto i = static_cast<size_t>(s - 1);
        if (chord.Mute[i] != StringState::Sounds)
            continue;
        EXPECT_EQ(chord.Note[i], board.OpenString(s) + chord.Fret[i]) << "string " << s;
        EXPECT_GE(chord.Fret[i], board.CapoFretPosition) << "string " << s;
        const int interval = Above(chord.Root, chord.Note[i]);
        EXPECT_NE(notes & (1 << interval), 0)
            << "string " << s << " is " << interval << " semitones above the root";
        sounded |= 1 << interval;
        if (lowest < 0)
            lowest = interval;
    }
    EXPECT_EQ(sounded, notes);
    EXPECT_EQ(lowest, 0);
}

} // namespace

// Every chord sequence that comes with the program, opened by its name in the
// program folder as the Help menu opens it, in a fresh run: it reads as a file
// of this version with its notes shown, its chords are playable, every cell
// plays a stored chord with a strum of the standard list, and only the backing
// track brings the accompaniment with it.
TEST(ShippedSequences, OpenAsTheyAreMeant)
{
    struct Case {
        const char* file;
        int16_t capo;
        bool backing;
    };
    const std::vector<Case> cases = {
        {"Lesson 1 - Open chords.fgs", 0, false},
        {"Lesson 2 - Folk strum.fgs", 0, false},
        {"Lesson 3 - Barre chords.fgs", 0, false},
        {"Lesson 4 - Capo on fret 2.fgs", 2, false},
        {"Pentatonic.fgs", 0, true},
    };
    // Exactly these ship, and the lessons sort in their order.
    QStringList names;
    for (const Case& k : cases)
        names << QString::fromLatin1(k.file);
    EXPECT_EQ(QDir(QStringLiteral(FINGROVE_SOURCE_DIR "/data/Sequences"))
                  .entryList({QStringLiteral("*.fgs")}, QDir::Files, QDir::Name),
              names);

    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        test::TestContext run;
        RunContext& c = run.context;
        test::CatalogueHost host(c);
        ASSERT_EQ(SystemLists(c.Folder).FillChordData(c.Filer).Number, 0);
        c.Strums().Init();
        host.SelectStrum(0);

        SequenceSaverClass saver(c, c.Run, c.Texts, c.Dialog(), c.Folder, c.Board(), c.MCI());
        ASSERT_TRUE(saver.Retrieve(QStringLiteral("\\Sequences\\") + QString::fromLatin1(k.file)));
        EXPECT_EQ(saver.FileRevision(), ProgramVersionTag().back().unicode());
        const SequenceClass& sequence = c.Sequence();
        EXPECT_FALSE(sequence.SongName.isEmpty());
        ASSERT_EQ(run.dialogs.Messages.size(), 1);
        EXPECT_EQ(run.dialogs.Messages[0].Icon, DialogIcon::Information);
        EXPECT_FALSE(sequence.Comments.isEmpty());
        EXPECT_EQ(run.dialogs.Messages[0].Text, sequence.Comments);

        const Fretboard& board = c.Board();
        EXPECT_EQ(board.CapoFretPosition, k.capo);
        for (int s = 1; s <= Neck::Strings; ++s)
            EXPECT_EQ(board.OpenString(s), StandardTuning[static_cast<size_t>(s - 1)]);

        const ChordObject& chord = c.Chord();
        int stored = 0;
        for (int slot = 1; slot <= chord.LastChord; ++slot) {
            if (chord.Record(slot).IsEmpty())
                continue;
            ++stored;
            ExpectPlayable(c, slot);
        }
        EXPECT_GT(stored, 0);
        EXPECT_EQ(chord.Count(), stored);

        QStringList standardStrums;
        for (int position = 0; position < c.Strums().StandardStrumCount; ++position)
            standardStrums << c.Strums().Items()[static_cast<size_t>(position)].Title;
        const PickSequenceClass& picks = c.Picks();
        ASSERT_GT(sequence.Last, 0);
        for (int i = 1; i <= sequence.Last; ++i) {
            SCOPED_TRACE(QStringLiteral("cell %1").arg(i).toStdString());
            const SequenceCell& cell = sequence.Cell(i);
            ASSERT_GE(cell.ChordNumber, 1);
            ASSERT_LE(cell.ChordNumber, chord.LastChord);
            EXPECT_FALSE(chord.Record(cell.ChordNumber).IsEmpty());
            EXPECT_GT(cell.Limit, 0);
            const auto& strum =
                picks.Slots()[static_cast<size_t>(picks.SetListIndexFromPointer(cell.StrumChoice))];
            EXPECT_EQ(strum.Pointer, cell.StrumChoice);
            EXPECT_EQ(strum.Limit, cell.Limit);
            EXPECT_TRUE(standardStrums.contains(strum.Title)) << strum.Title.toStdString();
            EXPECT_LE(cell.StrumChoice + cell.Limit, picks.PickLast);
        }

        const AccompanimentSettings& jazz = c.MCI().Jazz;
        EXPECT_EQ(jazz.JazzSequence, k.backing);
        if (k.backing) {
            // A scale is chosen and the accompaniment draws from it.
            EXPECT_GT(jazz.ChdSelect, 0);
            EXPECT_GT(jazz.ScaleChance, 0.0f);
        }
    }
}
