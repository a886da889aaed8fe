#include "SequenceBuilder.h"

#include "StrumListHost.h"
#include "guitar/Fretboard.h"
#include "guitar/ShapeLister.h"
#include "run/RunContext.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sequence/SequenceEditing.h"
#include "sequence/SequenceFile.h"
#include "sequence/SequenceGrid.h"
#include "song/SequenceSaverClass.h"
#include "sound/MCIClass.h"
#include "strums/StrumListClass.h"
#include "theory/ChordObject.h"

#include <QStringList>

namespace fingrove {

namespace {

// The tuning list's first entry, standard tuning, and where the guitar keeps
// the tuning choice beside its six open strings.
constexpr int StandardTuning = 0;
constexpr int TuningChoiceEntry = 7;
// Cells a grid row holds: any width will do, the grid only maps cells to places.
constexpr int GridColumns = 4;

} // namespace

SequenceBuilder::SequenceBuilder(RunContext& context, StrumListHost& strums)
    : m_context(context), m_strums(strums)
{
}

QString SequenceBuilder::Build(const SequencePlan& plan)
{
    RunContext& c = m_context;
    if (const QString problem = CheckTexts(plan); !problem.isEmpty())
        return problem;

    // The capo goes on before any chord is stored: the program refuses to
    // move it under stored chords, which were fingered for it.
    Fretboard& board = c.Board();
    board.SetOpenString(TuningChoiceEntry, StandardTuning);
    board.CapoFretPosition = plan.Capo;
    board.FillFretboardWithNotes();

    for (const SequencePlan::Chord& chord : plan.Chords) {
        if (const QString problem = StoreChord(chord); !problem.isEmpty())
            return problem;
    }
    if (const QString problem = LayCells(plan); !problem.isEmpty())
        return problem;
    for (const SequencePlan::Strum& strum : plan.Strums) {
        if (const QString problem = GiveStrum(strum); !problem.isEmpty())
            return problem;
    }
    m_strums.Tempo = plan.TempoSlider;
    if (plan.Accompaniment)
        SetBacking(*plan.Accompaniment);

    SequenceClass& sequence = c.Sequence();
    sequence.SongName = plan.Title;
    sequence.Comments = plan.Notes;
    return QString();
}

QString SequenceBuilder::CheckTexts(const SequencePlan& plan) const
{
    // A file keeps its texts in one byte a character and has no way to write
    // a double quote; longer texts would be cut short when saved.
    const auto fits = [](const QString& text, int length) {
        if (text.isEmpty() || text.size() > length || text.contains(u'"'))
            return false;
        for (QChar ch : text) {
            if (ch.unicode() < 32 || ch.unicode() > 126)
                return false;
        }
        return true;
    };
    if (!fits(plan.Title, SequenceFile::TitleLength))
        return QStringLiteral(
            "the title is empty, too long or holds a character a file cannot keep");
    if (!fits(plan.Notes, SequenceSaverClass::NotesLength))
        return QStringLiteral("the notes are empty, longer than %1 characters or hold a "
                              "character a file cannot keep (%2 characters)")
            .arg(SequenceSaverClass::NotesLength)
            .arg(plan.Notes.size());
    return QString();
}

QString SequenceBuilder::StoreChord(const SequencePlan::Chord& planned)
{
    RunContext& c = m_context;
    const QString name = planned.Root + u' ' + planned.Type;
    const int root = ShapeLister::RootByName(c.Texts, planned.Root);
    const int type = ShapeLister::TypeByName(c.Filer, planned.Type);
    if (root == 0 || type < 0)
        return QStringLiteral("%1 is no chord of the catalogue").arg(name);

    // The root button and the chord type choose the chord book's pictures.
    ChordObject& chord = c.Chord();
    Fretboard& board = c.Board();
    const int capo = board.CapoFretPosition;
    chord.SetSelection(0);
    chord.SelectedRoot = static_cast<int16_t>(root);
    chord.SetRoot(root);
    chord.Subscript = static_cast<int16_t>(type);
    const FileError read = c.Filer.GetChordFile(c.Folder, chord, capo);
    if (!read.Ok())
        return QStringLiteral("the chord book cannot be read: %1").arg(read.Description);

    // The picture with the wanted fingering is the one clicked.
    QStringList offered;
    int picture = 0;
    for (int p = 1; p <= ChordFiler::ChordPictures && picture == 0; ++p) {
        c.Filer.GetChord(p, chord, capo);
        offered << WorkingShape();
        if (offered.last() == planned.Shape)
            picture = p;
    }
    if (picture == 0) {
        return QStringLiteral(
                   "the chord book has no %1 fingered %2 with the capo on %3 (it has %4)")
            .arg(name, planned.Shape)
            .arg(capo)
            .arg(offered.join(QStringLiteral(", ")));
    }
    chord.SetNotes();
    board.AutoHoldString();

    // The Store button: the first slot a delete left empty, else the next one.
    int slot = chord.LastChord + 1;
    for (int s = 1; s <= chord.LastChord; ++s) {
        if (chord.Record(s).IsEmpty()) {
            slot = s;
            break;
        }
    }
    chord.LastChord = static_cast<int16_t>(std::max<int>(chord.LastChord, slot));
    chord.SetCount(chord.Count() + 1);
    chord.SetSelection(slot);
    chord.FillStoreFromBase();
    chord.SetName(c.Filer.ShortName(chord.Subscript));
    chord.SetChordType(chord.Subscript);
    chord.SetSelection(0);
    return QString();
}

QString SequenceBuilder::WorkingShape() const
{
    const ChordObject& chord = m_context.Chord();
    QStringList frets;
    bool twoDigits = false;
    for (int s = 1; s <= Neck::Strings; ++s) {
        const bool muted = chord.Mute(s) == StringState::Muted;
        frets << (muted ? QStringLiteral("x") : QString::number(chord.Fret(s)));
        twoDigits = twoDigits || (!muted && chord.Fret(s) > 9);
    }
    return frets.join(twoDigits ? QStringLiteral(",") : QString());
}

QString SequenceBuilder::LayCells(const SequencePlan& plan)
{
    RunContext& c = m_context;
    // The sequencer starts with the strum list showing the sequence's strums.
    SequenceClass& sequence = c.Sequence();
    SequenceGrid grid;
    grid.GridColumns = GridColumns;
    SequenceEditing editing(sequence, grid);
    editing.StartTask();
    m_strums.Sequencer = true;
    c.Strums().Init();
    c.Picks().FillList();

    const int stored = c.Chord().Count();
    for (size_t k = 0; k < plan.Cells.size(); ++k) {
        const int chordNumber = plan.Cells[k];
        if (chordNumber < 1 || chordNumber > stored)
            return QStringLiteral("cell %1 names chord %2 of %3")
                .arg(k + 1)
                .arg(chordNumber)
                .arg(stored);
        // The chord's picture dragged from the bank onto the next cell.
        editing.DropChord(grid.CellPosition(static_cast<int>(k) + 1), chordNumber - 1);
    }
    return sequence.Last == static_cast<int>(plan.Cells.size())
               ? QString()
               : QStringLiteral("the sequence holds %1 cells, not %2")
                     .arg(sequence.Last)
                     .arg(plan.Cells.size());
}

QString SequenceBuilder::GiveStrum(const SequencePlan::Strum& strum)
{
    RunContext& c = m_context;
    SequenceClass& sequence = c.Sequence();
    const int position = m_strums.StandardStrum(strum.Title);
    if (position < 0)
        return QStringLiteral("no standard strum is called \"%1\"").arg(strum.Title);
    if (strum.First < 1 || strum.Last < strum.First || strum.Last > sequence.Last)
        return QStringLiteral("\"%1\" is given to cells %2..%3 of %4")
            .arg(strum.Title)
            .arg(strum.First)
            .arg(strum.Last)
            .arg(sequence.Last);

    // The cells selected on the grid, the strum clicked in the strum list and
    // confirmed with the strum setup's OK, which loads it once more as a
    // strum of the sequence and rebuilds the list.
    sequence.SetStart(strum.First);
    sequence.SetFinish(strum.Last);
    sequence.SetPointer(strum.First);
    m_strums.SelectStrum(position);
    c.Picks().SaveStrum = true;
    m_strums.SelectStrum(position);
    c.Strums().Init();
    return QString();
}

void SequenceBuilder::SetBacking(const SequencePlan::Backing& backing)
{
    MCIClass& engine = m_context.MCI();
    AccompanimentSettings& jazz = engine.Jazz;
    jazz.ScaleChance = backing.ScaleChance;
    jazz.NoteMaskProb = backing.NoteMaskProb;
    jazz.JazzSequence = true;
    jazz.JazzOctave = backing.JazzOctave;
    jazz.ChdSelect = backing.Scale;
    jazz.ChdSelectRoot = backing.ScaleRoot;
    engine.SetMonteCarlo();
    engine.Sound.JazzVol = backing.JazzVol;
    engine.Sound.GuitarVol = backing.GuitarVol;
    engine.Sound.JazzInstrType = backing.JazzInstrType;
}

QString SequenceBuilder::Save(const QString& path)
{
    RunContext& c = m_context;
    // Named already, the sequence is saved without asking for title, notes or file.
    c.Sequence().Filename = path;
    SequenceSaverClass saver(c, c.Run, c.Texts, c.Dialog(), c.Folder, c.Board(), c.MCI());
    return saver.Save() ? QString() : QStringLiteral("%1 could not be saved").arg(path);
}

} // namespace fingrove
