#include "core/sequence/SequenceStrumFiles.h"
#include "guitar/Fretboard.h"
#include "sequence/SequenceFile.h"
#include "song/SequenceLoadHost.h"
#include "song/SequenceSaverClass.h"
#include "sound/MCIClass.h"
#include "theory/ChordObject.h"
#include "theory/SystemLists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

using namespace fingrove;

namespace {

// The windows' side of a load, as the calls came.
class RecordingLoadHost : public SequenceLoadHost {
public:
    explicit RecordingLoadHost(RunContext& context) : m_context(context) {}

    void ClearSequencerGrid() override
    {
        const SequenceClass& sequence = m_context.Sequence();
        Calls << QStringLiteral("ClearSequencerGrid %1..%2")
                     .arg(sequence.Start())
                     .arg(sequence.Finish());
    }
    void BankEmptied() override { Calls << QStringLiteral("BankEmptied"); }
    void StrumListRebuilt(int position) override { ShownStrum = position; }
    void AccompanimentLoaded() override { Calls << QStringLiteral("AccompanimentLoaded"); }
    void RetuneGuitar() override { Calls << QStringLiteral("RetuneGuitar"); }
    void InitializeSequencer() override { Calls << QStringLiteral("InitializeSequencer"); }
    void ShowSequencerTab() override { Calls << QStringLiteral("ShowSequencerTab"); }
    void ShowTutorial(const QString& notes) override
    {
        Calls << QStringLiteral("ShowTutorial");
        Tutorial = notes;
    }

    QStringList Calls;
    QString Tutorial;
    int ShownStrum = -2;

private:
    RunContext& m_context;
};

// One run of the program: its own folders and strum files (two standard
// strums, the first of five entries, and a custom file), the chord catalogue,
// the strum list as the main window holds it and the other windows recorded.
class Program : public test::SequenceStrumFiles {
public:
    Program()
    {
        EXPECT_EQ(SystemLists(c.Folder).FillChordData(c.Filer).Number, 0);
        c.Run.VersionTag = QStringLiteral("^3.3h");
    }
    void TestBody() override {}

    SequenceSaverClass Saver()
    {
        return SequenceSaverClass(c, c.Run, c.Texts, c.Dialog(), c.Folder, c.Board(), c.MCI(),
                                  &windows);
    }
    test::ScriptedDialogs& Dialogs() { return run.dialogs; }

    using SequenceStrumFiles::c;
    using SequenceStrumFiles::ChooseWithOk;
    using SequenceStrumFiles::Custom;
    using SequenceStrumFiles::host;
    using SequenceStrumFiles::run;
    using SequenceStrumFiles::StartSequencer;
    RecordingLoadHost windows{run.context};
};

// Stores a chord in bank slot `slot`: open strings 8 13 18 23 27 32 at the
// given frets (-1 muted).
void StoreChord(ChordObject& chord, int slot, int root, const QString& name, int type,
                std::array<int, 6> frets)
{
    chord.SetSelection(slot);
    chord.SetRoot(root);
    chord.SetName(name);
    chord.SetChordType(type);
    constexpr std::array<int, 6> open = {8, 13, 18, 23, 27, 32};
    for (int s = 1; s <= 6; ++s) {
        const int fret = frets[static_cast<size_t>(s - 1)];
        chord.SetFret(s, std::max(fret, 0));
        chord.SetNote(s, open[static_cast<size_t>(s - 1)] + std::max(fret, 0));
        chord.SetInterval(s, fret < 0 ? 0 : s % 3 + 1);
        chord.SetFinger(s, fret > 0 ? s % 4 + 1 : 0);
        chord.SetMute(s, fret < 0 ? StringState::Muted : StringState::Sounds);
    }
    chord.LastChord = static_cast<int16_t>(std::max<int>(chord.LastChord, slot));
}

void SetCell(SequenceClass& sequence, int cell, int chordNumber, int strumChoice, int limit)
{
    sequence.SetPointer(cell);
    sequence.SetChordNumber(chordNumber);
    sequence.SetStrumChoice(strumChoice);
    sequence.SetLimit(limit);
    sequence.Last = std::max<int16_t>(sequence.Last, static_cast<int16_t>(cell));
    sequence.SetPointer(0);
}

// A working state that touches every block: a retuned guitar with a capo;
// a catalogue chord, a chord named by the user, a deleted slot and a chord on
// a black key, with two notes spelled the second way; cells on the first
// standard strum and on two sequence strums (one at half attack), one cell
// blank; a tempo; accompaniment settings; and texts holding double quotes.
void BuildFullState(Program& p)
{
    RunContext& c = p.c;
    Fretboard& board = c.Board();
    board.CapoFretPosition = 2;
    const std::array<int, 6> dropD = {6, 13, 18, 23, 27, 32};
    for (int s = 1; s <= 6; ++s)
        board.SetOpenString(s, dropD[static_cast<size_t>(s - 1)]);
    board.SetOpenString(7, 1);

    ChordObject& chord = c.Chord();
    StoreChord(chord, 1, 1, QStringLiteral("m7"), c.Filer.ChrdTypeByStr(QStringLiteral("m7")),
               {0, 0, 2, 0, 1, 0});
    StoreChord(chord, 2, 4, QString(), 0, {3, 2, 0, 0, 1, 0});
    StoreChord(chord, 3, 2, QStringLiteral("7"), 1, {-1, 1, 3, 1, 3, 1});
    StoreChord(chord, 4, 11, QStringLiteral("Mine"), ChordObject::UserNamedType,
               {3, 5, 5, 4, 3, 3});
    chord.SetCount(3);
    chord.KeySharpOrFlat(1);
    chord.KeySharpOrFlat(9);

    p.StartSequencer();
    p.host.SelectStrum(p.Custom(1), 64);
    p.ChooseWithOk(p.Custom(1)); // "Bass and chord" at entries 5..11
    p.ChooseWithOk(p.Custom(0)); // "Arpeggio" at 12..18
    SequenceClass& sequence = c.Sequence();
    SetCell(sequence, 1, 1, 5, 6);
    SetCell(sequence, 2, 3, 12, 6);
    SetCell(sequence, 3, 4, 5, 0);
    SetCell(sequence, 4, 1, 0, 4);
    SetCell(sequence, 5, 4, 12, 6);
    sequence.Active = 0;
    p.host.Sequencer = false;
    p.host.Tempo = 150;

    AccompanimentSettings& jazz = c.MCI().Jazz;
    jazz.ScaleChance = 0.25f;
    jazz.NumberNotes = 6;
    jazz.NoteMask = {0x55, 0x11, 0x3f, 0x01};
    jazz.NoteMaskProb = {40, 30, 20, 10};
    jazz.JazzSequence = true;
    jazz.JazzOctave = -12;
    jazz.ChdSelect = 3;
    jazz.ChdSelectRoot = 7;
    c.MCI().Sound.JazzVol = 90;
    c.MCI().Sound.GuitarVol = 0.75f;
    c.MCI().Sound.JazzInstrType = 33;
}

// A played cell as it sounds: its chord, its length, and the name and picks
// of its strum wherever the table keeps them.
struct CellSound {
    int16_t Chord = 0;
    int16_t Limit = 0;
    QString Strum;
    std::vector<PickEntry> Picks;

    bool operator==(const CellSound&) const = default;
};

// What a user can see and hear of a working state; pick-table positions,
// which a load renumbers, are left out.
struct Meaning {
    SequenceFileData File; // head, bank, spellings, accompaniment
    QStringList NoteNames;
    std::vector<CellSound> Cells;
    int Tempo = 0;

    bool operator==(const Meaning&) const = default;
};

void PrintTo(const Meaning& m, std::ostream* os)
{
    *os << "{title \"" << m.File.Title.toStdString() << "\", notes \"" << m.File.Notes.toStdString()
        << "\", " << m.File.Chords.size() << " chords, " << m.Cells.size() << " cells, tempo "
        << m.Tempo << ", notes " << m.NoteNames.join(u' ').toStdString() << '}';
}

Meaning MeaningOf(Program& p)
{
    Meaning m;
    m.File = p.Saver().Gather();
    m.File.Cells.clear();
    m.File.Picks.clear();
    m.File.UsedStrums.clear();
    m.File.Tempo = 0;
    for (int note = 1; note <= 12; ++note)
        m.NoteNames << p.c.Filer.Notes(note);
    const SequenceClass& sequence = p.c.Sequence();
    const PickSequenceClass& picks = p.c.Picks();
    for (int i = 0; i <= sequence.Last && i < sequence.CellCount(); ++i) {
        const SequenceCell& cell = sequence.Cell(i);
        CellSound sound{cell.ChordNumber, cell.Limit, {}, {}};
        if (i > 0 && cell.Limit > 0) {
            const int slot = picks.SetListIndexFromPointer(cell.StrumChoice);
            sound.Strum = picks.Slots()[static_cast<size_t>(slot)].Title;
            const auto& table = picks.Table();
            for (int k = cell.StrumChoice; k <= cell.StrumChoice + cell.Limit; ++k)
                sound.Picks.push_back(static_cast<size_t>(k) < table.size()
                                          ? table[static_cast<size_t>(k)]
                                          : PickEntry{});
        }
        m.Cells.push_back(sound);
    }
    m.Tempo = p.host.Tempo;
    return m;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QStringList LoadCalls = {QStringLiteral("BankEmptied"), QStringLiteral("AccompanimentLoaded"),
                               QStringLiteral("RetuneGuitar"), QStringLiteral("ShowSequencerTab"),
                               QStringLiteral("ShowTutorial")};

} // namespace

// Saved, then opened in a fresh run: everything the user made comes back,
// the double quotes as single ones; the windows are told in order; saving
// the loaded state and loading that again changes no byte.
TEST(SequenceSaver, AWholeStateComesBackInAFreshRun)
{
    Program first;
    BuildFullState(first);
    const QString path = first.run.user.Path(QStringLiteral("Blues.fgs"));
    first.Dialogs().Inputs = {QStringLiteral("Slow \"blues\""),
                              QStringLiteral("Lazy \"shuffle\" feel.")};
    first.Dialogs().Files = {path};
    ASSERT_TRUE(first.Saver().Save());
    EXPECT_EQ(first.c.Sequence().Filename, path);
    EXPECT_EQ(first.c.Sequence().Change, 0);
    EXPECT_TRUE(first.Dialogs().Messages.isEmpty());
    Meaning expected = MeaningOf(first);
    expected.File.Title = QStringLiteral("Slow 'blues'");
    expected.File.Notes = QStringLiteral("Lazy 'shuffle' feel.");

    Program second;
    second.c.MCI().Jazz.JazzOctave = 24;
    ASSERT_TRUE(second.Saver().Retrieve(path));
    EXPECT_EQ(MeaningOf(second), expected);
    EXPECT_EQ(second.c.Picks().SequenceStrums().Count(), 4);
    const ChordObject& chord = second.c.Chord();
    EXPECT_NE(chord.Record(1).ChordType, 0);
    EXPECT_EQ(chord.Record(1).ChordType, second.c.Filer.ChrdTypeByStr(QStringLiteral("m7")));
    EXPECT_EQ(chord.Record(3).ChordType, 1);
    // A name of the user's own finds no catalogue type.
    EXPECT_EQ(chord.Record(4).ChordType, 0);
    EXPECT_EQ(second.c.Sequence().Filename, path);
    EXPECT_EQ(second.c.Sequence().Change, 0);
    EXPECT_EQ(second.c.Run.SequenceLoading, 0);
    EXPECT_EQ(second.windows.Calls, LoadCalls);
    EXPECT_EQ(second.windows.Tutorial, expected.File.Notes);
    ASSERT_EQ(second.Dialogs().Messages.size(), 1);
    EXPECT_EQ(second.Dialogs().Messages[0].Text, expected.File.Notes);
    EXPECT_TRUE(second.Dialogs().Messages[0].Title.isEmpty());
    EXPECT_EQ(second.Dialogs().Messages[0].Icon, DialogIcon::Information);

    ASSERT_TRUE(second.Saver().Save());
    const QByteArray once = ReadAll(path);
    Program third;
    ASSERT_TRUE(third.Saver().Retrieve(path));
    EXPECT_EQ(MeaningOf(third), expected);
    ASSERT_TRUE(third.Saver().Save());
    EXPECT_EQ(ReadAll(path), once);
}

// A load while the sequencer runs empties its grid first, over the whole old
// sequence, and ends in the sequencer's Initialize, which stays the task.
TEST(SequenceSaver, LoadingWhileTheSequencerRuns)
{
    Program first;
    BuildFullState(first);
    const QString path = first.run.user.Path(QStringLiteral("Blues.fgs"));
    first.Dialogs().Inputs = {QStringLiteral("T"), QStringLiteral("N")};
    first.Dialogs().Files = {path};
    ASSERT_TRUE(first.Saver().Save());

    first.c.Run.TaskMode = Task::Sequencer;
    first.c.Sequence().Active = -1;
    first.c.Sequence().Change = 0;
    ASSERT_TRUE(first.Saver().Retrieve(path));
    EXPECT_EQ(first.windows.Calls,
              (QStringList{QStringLiteral("ClearSequencerGrid 1..5"), QStringLiteral("BankEmptied"),
                           QStringLiteral("AccompanimentLoaded"), QStringLiteral("RetuneGuitar"),
                           QStringLiteral("InitializeSequencer"), QStringLiteral("ShowTutorial")}));
    EXPECT_EQ(first.c.Sequence().Active, -1);
    EXPECT_EQ(first.c.Sequence().Last, 5);
}

namespace {

// A file as an older program wrote it: `tag` at the end of the notes (none
// for the oldest), spellings from f, strum names from g, the accompaniment
// from h. One chord, one cell on one strum of three picks and a riff end.
QByteArray OlderFile(const QString& tag, char16_t revision, const QString& volume)
{
    QStringList items = {QStringLiteral("\"Old tune\""),
                         QStringLiteral("\"Some notes%1\"").arg(tag),
                         QStringLiteral("1"),
                         QStringLiteral("8, 13, 18, 23, 27, 32"),
                         QStringLiteral("0"),
                         QStringLiteral("1"),
                         QStringLiteral("1"),
                         QStringLiteral("4"),
                         QStringLiteral("\"7       \"")};
    for (int string = 0; string < 6; ++string)
        items << QStringLiteral("%1, 0, 1, 0, 0").arg(9 + string);
    if (revision >= u'f')
        items << QStringLiteral("0, 2, 0, 0, 1");
    items << QStringLiteral("1") << QStringLiteral("0, 0, 0") << QStringLiteral("1, 0, 3");
    items << QStringLiteral("3") << QStringLiteral("32") << QStringLiteral("6, 0, %1").arg(volume)
          << QStringLiteral("1, 5, %1").arg(volume) << QStringLiteral("2, 7, %1").arg(volume)
          << QStringLiteral("0, -64, %1").arg(volume);
    items << QStringLiteral("1") << QStringLiteral("0, 0, -1, 128");
    if (revision >= u'g')
        items << QStringLiteral("\"Down\"");
    if (revision >= u'h')
        items << QStringLiteral(".5, 8, 1, 50, 2, 30, 3, 20, 4, 0, 100, .8, 26, #TRUE#, 12, 2, 5");
    return items.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

} // namespace

// Each revision is read with its own conversions: the untagged file scales
// its delays by tempo / 64 and its volumes by 127 (halves to even) and
// multiplies its tempo by 5; tags below f stay in the notes; spellings,
// strum names and the accompaniment come in with f, g and h.
TEST(SequenceSaver, OlderRevisionsAreReadWithTheirConversions)
{
    struct Case {
        const char* tag;
        char16_t revision;
        const char* volume;
        const char* notes;
        std::array<int32_t, 4> delays; // of the strum's four entries
        int tempo;
        bool spellings;
        const char* strumName;
        bool backing;
    };
    const std::vector<Case> cases = {
        {"", u'a', ".5", "Some notes", {0, 2, 4, -32}, 160, false, "Sequence 0", false},
        {"^2.1c", u'c', "64", "Some notes^2.1c", {0, 5, 7, -64}, 32, false, "Sequence 0", false},
        {"^3.0f", u'f', "64", "Some notes", {0, 5, 7, -64}, 32, true, "Sequence 0", false},
        {"^3.2g", u'g', "64", "Some notes", {0, 5, 7, -64}, 32, true, "Down", false},
        {"^3.3h", u'h', "64", "Some notes", {0, 5, 7, -64}, 32, true, "Down", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.tag);
        Program p;
        const QString path = p.run.user.Write(
            QStringLiteral("Old.fgs"),
            OlderFile(QString::fromLatin1(k.tag), k.revision, QString::fromLatin1(k.volume)));
        p.c.MCI().Jazz.JazzOctave = 24;
        const AccompanimentSettings before = p.c.MCI().Jazz;
        SequenceSaverClass saver = p.Saver();
        ASSERT_TRUE(saver.Retrieve(path));
        EXPECT_EQ(saver.FileRevision(), k.revision);

        const SequenceClass& sequence = p.c.Sequence();
        EXPECT_EQ(sequence.SongName, QStringLiteral("Old tune"));
        EXPECT_EQ(sequence.Comments, QString::fromLatin1(k.notes));
        EXPECT_EQ(p.c.Board().CapoFretPosition, 1);
        EXPECT_EQ(p.c.Chord().Count(), 1);
        EXPECT_EQ(p.c.Chord().Record(1).ChordType, 1);
        EXPECT_EQ(p.host.Tempo, k.tempo);

        // The first standard strum keeps entries 0..4; the file's strum follows.
        ASSERT_EQ(sequence.Last, 1);
        EXPECT_EQ(sequence.Cell(1), (SequenceCell{1, 5, 3}));
        const auto& table = p.c.Picks().Table();
        ASSERT_GE(table.size(), 9u);
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(table[5 + i].Delay, k.delays[i]);
            if (i < 3) {
                EXPECT_EQ(table[5 + i].Volume, 64);
            }
        }
        EXPECT_EQ(p.c.Picks().Slots()[1].Title, QString::fromLatin1(k.strumName));

        const ChordObject& chord = p.c.Chord();
        const int second = k.spellings ? 2 : 0;
        EXPECT_EQ(chord.SharpFlatState(ChordObject::BlackKeys[1]), second);
        EXPECT_EQ(chord.SharpFlatState(ChordObject::BlackKeys[4]), second);
        EXPECT_EQ(chord.SharpFlatState(ChordObject::BlackKeys[0]), 0);

        const AccompanimentSettings& jazz = p.c.MCI().Jazz;
        if (k.backing) {
            EXPECT_FLOAT_EQ(jazz.ScaleChance, 0.5f);
            EXPECT_EQ(jazz.NoteMaskProb, (std::array<int32_t, 4>{50, 30, 20, 0}));
            EXPECT_EQ(p.c.MCI().Sound.JazzInstrType, 26);
            EXPECT_TRUE(jazz.JazzSequence);
            EXPECT_EQ(jazz.JazzOctave, 12);
            EXPECT_EQ(jazz.ChdSelect, 2);
            EXPECT_EQ(jazz.ChdSelectRoot, 5);
            EXPECT_TRUE(p.windows.Calls.contains(QStringLiteral("AccompanimentLoaded")));
        } else {
            EXPECT_EQ(jazz.JazzOctave, before.JazzOctave);
            EXPECT_EQ(jazz.NoteMaskProb, before.NoteMaskProb);
            EXPECT_FALSE(p.windows.Calls.contains(QStringLiteral("AccompanimentLoaded")));
        }
    }
}

// What a save asks and what it stores: a sequence never saved asks for title,
// notes and file name, and Save As always does; empty answers take the
// standard texts, long ones are cut, and the tag survives the longest notes.
// Cancel at any of the three ends the save and changes nothing.
TEST(SequenceSaver, SavingAsksForTitleNotesAndFile)
{
    const QString sixty = QString(60, u't');
    const QString tooLong = QString(300, u'n');
    enum class Cancel { Nothing, Title, Notes, File };
    struct Case {
        const char* what;
        bool savedBefore;
        bool saveAs;
        QStringList answers;
        Cancel cancel;
        QString title;
        QString notes;
    };
    const QString untitled = QStringLiteral("UNTITLED SEQUENCE");
    const QString standardNotes =
        QStringLiteral("Take your REAL guitar and click 'Strum' to practise.");
    const QString old = QStringLiteral("Old");
    const QString oldNotes = QStringLiteral("Old notes");
    const std::vector<Case> cases = {
        {"empty answers",
         false,
         false,
         {QString(), QStringLiteral("   ")},
         Cancel::Nothing,
         untitled,
         standardNotes},
        {"long answers",
         false,
         false,
         {sixty, tooLong},
         Cancel::Nothing,
         QString(50, u't'),
         QString(250, u'n')},
        {"Save As of a saved sequence",
         true,
         true,
         {QStringLiteral("New"), QStringLiteral("N")},
         Cancel::Nothing,
         QStringLiteral("New"),
         QStringLiteral("N")},
        {"Save of a saved sequence", true, false, {}, Cancel::Nothing, old, oldNotes},
        {"title prompt cancelled", false, false, {}, Cancel::Title, old, oldNotes},
        {"notes prompt cancelled",
         false,
         false,
         {QStringLiteral("New")},
         Cancel::Notes,
         old,
         oldNotes},
        {"Save As cancelled at the title", true, true, {}, Cancel::Title, old, oldNotes},
        {"file dialog cancelled",
         false,
         false,
         {QStringLiteral("New"), QStringLiteral("N")},
         Cancel::File,
         old,
         oldNotes},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Program p;
        StoreChord(p.c.Chord(), 1, 1, QStringLiteral("m7"), 0, {0, 0, 2, 2, 1, 0});
        p.c.Chord().SetCount(1);
        SequenceClass& sequence = p.c.Sequence();
        const QString before = p.run.user.Path(QStringLiteral("Before.fgs"));
        const QString chosen = p.run.user.Path(QStringLiteral("Chosen.fgs"));
        sequence.SongName = old;
        sequence.Comments = oldNotes;
        if (k.savedBefore)
            sequence.Filename = before;
        const QString filenameBefore = sequence.Filename;
        p.Dialogs().Inputs = k.answers;
        if (k.cancel != Cancel::File)
            p.Dialogs().Files = {chosen};

        SequenceSaverClass saver = p.Saver();
        const bool saved = k.saveAs ? saver.SaveAs() : saver.Save();
        EXPECT_EQ(saved, k.cancel == Cancel::Nothing);
        const bool asked = !k.savedBefore || k.saveAs;
        const qsizetype prompts = !asked ? 0 : k.cancel == Cancel::Title ? 1 : 2;
        EXPECT_EQ(p.Dialogs().Prompts.size(), prompts);
        const bool fileAsked = asked && (k.cancel == Cancel::Nothing || k.cancel == Cancel::File);
        ASSERT_EQ(p.Dialogs().FileRequests.size(), fileAsked ? 1 : 0);
        if (fileAsked) {
            const FileDialogRequest& request = p.Dialogs().FileRequests[0];
            EXPECT_EQ(p.Dialogs().Prompts,
                      (QStringList{QStringLiteral("TYPE YOUR SEQUENCE NAME"),
                                   QStringLiteral("TYPE ANY NOTES ABOUT THIS SEQUENCE")}));
            EXPECT_EQ(request.Title, QStringLiteral("Save chords"));
            EXPECT_FALSE(request.Open);
            EXPECT_EQ(request.Filter, QStringLiteral("Chords(*.fgs)|*.fgs"));
            EXPECT_EQ(QDir(request.StartFolder),
                      QDir(p.run.user.Path(QStringLiteral("Sequences"))));
            EXPECT_TRUE(QFileInfo(request.StartFolder).isDir());
            EXPECT_EQ(request.SuggestedName,
                      k.savedBefore ? before : QStringLiteral("Untitled.fgs"));
        }
        EXPECT_EQ(sequence.SongName.trimmed(), k.title);
        EXPECT_EQ(sequence.Comments.trimmed(), k.notes);
        const QString written = k.savedBefore && !k.saveAs ? before : chosen;
        if (k.cancel != Cancel::Nothing) {
            EXPECT_FALSE(QFile::exists(chosen));
            EXPECT_EQ(sequence.Filename, filenameBefore);
            EXPECT_EQ(sequence.Change, -1);
            continue;
        }
        EXPECT_EQ(sequence.Filename, written);
        EXPECT_EQ(sequence.Change, 0);

        SequenceFileData data;
        ASSERT_TRUE(SequenceFile::Load(written, data));
        EXPECT_EQ(data.Revision, u'h');
        EXPECT_EQ(data.Title, k.title);
        EXPECT_EQ(data.Notes, k.notes);
    }
}

// Notes left empty by the user are shown as UI text 23 when the file is
// opened; an empty bank and an empty sequence come back empty.
TEST(SequenceSaver, AnEmptyStateSavesAndOpens)
{
    Program first;
    const QString path = first.run.user.Path(QStringLiteral("Empty.fgs"));
    first.Dialogs().Inputs = {QString(), QString()};
    first.Dialogs().Files = {path};
    ASSERT_TRUE(first.Saver().Save());
    const QList<QByteArray> lines = ReadAll(path).split('\n');
    ASSERT_GT(lines.size(), 22);
    // LastChord and Count 0, the five spellings, Last 0, and cell 0 on no
    // chord with the first strum.
    EXPECT_EQ(lines.mid(10, 10), QList<QByteArray>(10, "0\r"));

    Program second;
    ASSERT_TRUE(second.Saver().Retrieve(path));
    EXPECT_EQ(second.c.Chord().Count(), 0);
    EXPECT_EQ(second.c.Chord().LastChord, 0);
    EXPECT_EQ(second.c.Sequence().Last, 0);
    EXPECT_EQ(second.c.Sequence().SongName, QStringLiteral("UNTITLED SEQUENCE"));
    ASSERT_EQ(second.Dialogs().Messages.size(), 1);
    EXPECT_EQ(second.Dialogs().Messages[0].Text,
              QStringLiteral("Take your REAL guitar and click 'Strum' to practise."));
}

// A save that cannot be written shows one error box naming the file and
// leaves what stood there, the sequence's file name and its unsaved state.
TEST(SequenceSaver, AFailingSaveChangesNothing)
{
    struct Case {
        const char* what;
        QString (*Prepare)(const test::TempDir& dir); // returns the path to save to
    };
    const std::vector<Case> cases = {
        {"the path is a folder",
         [](const test::TempDir& dir) {
             QDir().mkpath(dir.Path(QStringLiteral("Song.fgs")));
             dir.Write(QStringLiteral("Song.fgs/inside"), "kept");
             return dir.Path(QStringLiteral("Song.fgs"));
         }},
        {"its folder is a file",
         [](const test::TempDir& dir) {
             dir.Write(QStringLiteral("Songs"), "kept");
             return dir.Path(QStringLiteral("Songs/Song.fgs"));
         }},
        {"a read-only folder",
         [](const test::TempDir& dir) {
             QDir().mkpath(dir.Path(QStringLiteral("Locked")));
             dir.Write(QStringLiteral("Locked/Song.fgs"), "kept");
             QFile::setPermissions(dir.Path(QStringLiteral("Locked")),
                                   QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             return dir.Path(QStringLiteral("Locked/Song.fgs"));
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Program p;
        test::TempDir dir;
        const QString path = k.Prepare(dir);
        if (QString(k.what) == QStringLiteral("a read-only folder") &&
            QFileInfo(QFileInfo(path).absolutePath()).isWritable()) {
            // Nothing is read-only to the superuser.
            continue;
        }
        const QByteArray old = ReadAll(path);
        StoreChord(p.c.Chord(), 1, 1, QStringLiteral("m7"), 0, {0, 0, 2, 2, 1, 0});
        p.c.Chord().SetCount(1);
        SequenceClass& sequence = p.c.Sequence();
        sequence.Filename = path;
        ASSERT_EQ(sequence.Change, -1);

        EXPECT_FALSE(p.Saver().Save());
        ASSERT_EQ(p.Dialogs().Messages.size(), 1);
        EXPECT_EQ(p.Dialogs().Messages[0].Icon, DialogIcon::Critical);
        EXPECT_TRUE(p.Dialogs().Messages[0].Text.contains(QDir::toNativeSeparators(path)));
        EXPECT_EQ(ReadAll(path), old);
        EXPECT_EQ(dir.Read(QStringLiteral("Song.fgs/inside")).isEmpty(),
                  QString(k.what) != QStringLiteral("the path is a folder"));
        EXPECT_EQ(sequence.Filename, path);
        EXPECT_EQ(sequence.Change, -1);
        QFile::setPermissions(dir.Path(QStringLiteral("Locked")), QFileDevice::ReadOwner |
                                                                      QFileDevice::WriteOwner |
                                                                      QFileDevice::ExeOwner);
    }
}

// A file that cannot be read whole shows one error box naming it and what is
// wrong, and the working state, the windows and the file name stay as they were.
TEST(SequenceSaver, ADamagedFileChangesNothing)
{
    Program source;
    BuildFullState(source);
    const QString goodPath = source.run.user.Path(QStringLiteral("Good.fgs"));
    source.Dialogs().Inputs = {QStringLiteral("T"), QStringLiteral("N")};
    source.Dialogs().Files = {goodPath};
    ASSERT_TRUE(source.Saver().Save());
    const QByteArray good = ReadAll(goodPath);
    const auto replaced = [&good](int index, const QByteArray& item) {
        QList<QByteArray> lines = good.split('\n');
        lines[index] = item + "\r";
        return lines.join('\n');
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        int error;
    };
    const std::vector<Case> cases = {
        {"truncated in the picks", good.left(good.size() * 3 / 4), FileError::InputPastEnd},
        {"the last value missing", good.left(good.lastIndexOf('\n', good.size() - 2) + 1),
         FileError::InputPastEnd},
        {"too many stored chords", replaced(10, "500"), FileError::Overflow},
        {"a negative cell count", replaced(10 + 2 + 4 * 32 + 5, "-1"), FileError::Overflow},
        {"a text for the capo", replaced(2, "\"two\""), FileError::TypeMismatch},
        {"no file at all", QByteArray(), FileError::FileNotFound},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Program p;
        BuildFullState(p);
        const QString path = k.error == FileError::FileNotFound
                                 ? p.run.user.Path(QStringLiteral("Gone.fgs"))
                                 : p.run.user.Write(QStringLiteral("Bad.fgs"), k.bytes);
        p.c.Sequence().Change = 0;
        const Meaning before = MeaningOf(p);
        const SequenceCell lastCell = p.c.Sequence().Cell(5);

        EXPECT_FALSE(p.Saver().Retrieve(path));
        ASSERT_EQ(p.Dialogs().Messages.size(), 1);
        const QString text = p.Dialogs().Messages[0].Text;
        EXPECT_TRUE(text.contains(QStringLiteral("Error # %1").arg(k.error))) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
        EXPECT_TRUE(p.windows.Calls.isEmpty());
        EXPECT_EQ(MeaningOf(p), before);
        EXPECT_EQ(p.c.Sequence().Cell(5), lastCell);
        EXPECT_EQ(p.c.Sequence().Filename, QStringLiteral("Untitled.fgs"));
        EXPECT_EQ(p.c.Run.SequenceLoading, 0);
    }
}

// Before a load, and when the program is asked, unsaved stored chords are
// offered for saving; the open dialog asks for a .fgs file.
TEST(SequenceSaver, UnsavedChordsAreOfferedBeforeOpening)
{
    struct Case {
        const char* what;
        int chords;
        int16_t change;
        DialogAnswer answer;
        bool asked;
        bool saved;
    };
    const std::vector<Case> cases = {
        {"unsaved, Yes", 1, -1, DialogAnswer::Yes, true, true},
        {"unsaved, No", 1, -1, DialogAnswer::No, true, false},
        {"saved already", 1, 0, DialogAnswer::Yes, false, false},
        {"no chords", 0, -1, DialogAnswer::Yes, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Program p;
        if (k.chords > 0) {
            StoreChord(p.c.Chord(), 1, 1, QStringLiteral("m7"), 0, {0, 0, 2, 2, 1, 0});
            p.c.Chord().SetCount(k.chords);
        }
        const QString path = p.run.user.Path(QStringLiteral("Offered.fgs"));
        p.c.Sequence().Filename = path;
        p.c.Sequence().Change = k.change;
        p.Dialogs().Answers = {k.answer};

        // The open dialog is cancelled: nothing is loaded.
        EXPECT_FALSE(p.Saver().Retrieve());
        const bool asked = !p.Dialogs().Messages.isEmpty();
        EXPECT_EQ(asked, k.asked);
        if (asked) {
            EXPECT_EQ(p.Dialogs().Messages[0].Text,
                      QStringLiteral("DO YOU WANT TO SAVE THE CURRENT CHORDS?"));
            EXPECT_EQ(p.Dialogs().Messages[0].Title, QStringLiteral("SAVE CHORDS WARNING"));
            EXPECT_EQ(p.Dialogs().Messages[0].Buttons, DialogButtons::YesNo);
            EXPECT_EQ(p.Dialogs().Messages[0].Icon, DialogIcon::Warning);
        }
        EXPECT_EQ(QFile::exists(path), k.saved);
        ASSERT_EQ(p.Dialogs().FileRequests.size(), 1);
        const FileDialogRequest& request = p.Dialogs().FileRequests[0];
        EXPECT_EQ(request.Title, QStringLiteral("Retrieve chords"));
        EXPECT_TRUE(request.Open);
        EXPECT_EQ(request.Filter, QStringLiteral("Chords(*.fgs)|*.fgs"));
        EXPECT_TRUE(p.windows.Calls.isEmpty());
        EXPECT_EQ(p.c.Chord().Count(), k.chords);
    }
}
