// Loading a chord-sequence file, held against a record of what it did: every
// shipped sequence, written in each file revision from the oldest ('a', no tag)
// to the current ('h'), is opened in a fresh run (once in a chord task, once
// while the sequencer runs), and the whole state it leaves (title, notes, guitar,
// stored chords, cells, pick table and strum slots, SONG.INI, strum list, tempo,
// accompaniment, messages) and the sound it makes (the notes the sequence plays
// on the recording device, with their times, and the MIDI file it exports) are
// written out as text and compared with LoadingState.golden.txt.
//
// The record was taken before the way a file reaches the models was rebuilt;
// a change that means to alter loading writes it afresh with
// FINGROVE_WRITE_GOLDEN=1 and shows the difference in its commit.
#include "core/sequence/CatalogueHost.h"
#include "guitar/Fretboard.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sequence/SequenceFile.h"
#include "song/MidiExport.h"
#include "song/SequenceSaverClass.h"
#include "sound/MCIClass.h"
#include "sound/StrumPlayer.h"
#include "strums/StrumListClass.h"
#include "support/TestContext.h"
#include "theory/ChordObject.h"
#include "theory/SystemLists.h"
#include "util/ListFileWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <random>

using namespace fingrove;

namespace {

const QString GoldenPath =
    QStringLiteral(FINGROVE_SOURCE_DIR "/tests/core/song/LoadingState.golden.txt");

// The tag an older program wrote at the end of the notes, by revision.
QString TagOf(char16_t revision)
{
    switch (revision) {
    case u'a': return {};
    case u'b': return QStringLiteral("^2.0b");
    case u'c': return QStringLiteral("^2.1c");
    case u'd': return QStringLiteral("^2.2d");
    case u'e': return QStringLiteral("^2.3e");
    case u'f': return QStringLiteral("^3.0f");
    case u'g': return QStringLiteral("^3.2g");
    default: return QStringLiteral("^3.3h");
    }
}

// `data` laid out as a program of `revision` wrote it: spellings from f, strum
// names from g, the accompaniment from h; the oldest keeps its volumes as
// fractions of 127.
QByteArray FileOfRevision(SequenceFileData data, char16_t revision)
{
    ListFileWriter writer;
    if (revision == u'h') {
        SequenceFile::Write(data, TagOf(revision), writer);
        return writer.Bytes();
    }
    writer.WriteText(data.Title);
    writer.WriteText(data.Notes + TagOf(revision));
    writer.WriteNumber(data.Capo);
    for (int16_t note : data.OpenStrings)
        writer.WriteNumber(note);
    writer.WriteNumber(data.TuningChoice);

    ListFileWriter bank;
    SequenceFile::WriteBank(data, bank);
    QByteArray bankBytes = bank.Bytes();
    if (revision < u'f') {
        // The five spellings close the bank block, a value a line; older files
        // end it before them.
        for (int i = 0; i < 5; ++i)
            bankBytes.truncate(bankBytes.lastIndexOf("\r\n", bankBytes.size() - 3) + 2);
    }
    if (revision == u'a') {
        for (SequenceFileData::Pick& pick : data.Picks)
            pick.Volume = pick.Volume / 127.0f;
    }
    ListFileWriter rest;
    SequenceFile::WriteCells(data, rest);
    SequenceFile::WritePickBlock(data, revision, rest);
    return writer.Bytes() + bankBytes + rest.Bytes();
}

QString Text(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

template <typename Array>
QString Numbers(const Array& values)
{
    QStringList out;
    for (const auto& v : values)
        out << QString::number(static_cast<double>(v));
    return out.join(u' ');
}

// Everything a load leaves in the run, one fact a line.
QString StateOf(RunContext& c, const test::CatalogueHost& host, const SequenceSaverClass& saver,
                const test::ScriptedDialogs& dialogs)
{
    QString out;
    QTextStream s(&out);
    s << "revision " << QChar(saver.FileRevision()) << "\n";
    const SequenceClass& sequence = c.Sequence();
    s << "title " << Text(sequence.SongName) << "\nnotes " << Text(sequence.Comments) << "\n";
    s << "sequence last " << sequence.Last << " start " << sequence.Start() << " finish "
      << sequence.Finish() << " pointer " << sequence.Pointer() << " active " << sequence.Active
      << " change " << sequence.Change << " file " << QFileInfo(sequence.Filename).fileName()
      << "\n";
    for (int i = 0; i < sequence.CellCount(); ++i) {
        const SequenceCell& cell = sequence.Cell(i);
        s << "cell " << i << ": " << cell.ChordNumber << " " << cell.StrumChoice << " "
          << cell.Limit << "\n";
    }

    const Fretboard& board = c.Board();
    s << "capo " << board.CapoFretPosition << " strings";
    for (int string = 1; string <= 7; ++string)
        s << " " << board.OpenString(string);
    s << "\n";

    const ChordObject& chord = c.Chord();
    s << "bank last " << chord.LastChord << " count " << chord.Count() << " selection "
      << chord.Selection() << " root " << chord.Root() << " spellings";
    for (int key : ChordObject::BlackKeys)
        s << " " << chord.SharpFlatState(key);
    s << "\n";
    for (int slot = 1; slot <= chord.Last(); ++slot) {
        const ChordRecord& r = chord.Record(slot);
        QStringList mutes;
        for (StringState m : r.Mute)
            mutes << QString::number(static_cast<int>(m));
        s << "chord " << slot << ": " << r.Root << " " << Text(r.Name) << " type " << r.ChordType
          << " notes " << Numbers(r.Note) << " frets " << Numbers(r.Fret) << " intervals "
          << Numbers(r.Interval) << " fingers " << Numbers(r.Finger) << " mutes "
          << mutes.join(u' ') << "\n";
    }

    const PickSequenceClass& picks = c.Picks();
    s << "picks last " << picks.PickLast << " current " << picks.CurrentPointer << "+"
      << picks.CurrentLimit << " slot " << picks.CurrentSlot() << " save " << picks.SaveStrum
      << " change " << picks.StrumChange << "\n";
    for (size_t i = 0; i < picks.Table().size(); ++i) {
        const PickEntry& e = picks.Table()[i];
        s << "pick " << i << ": " << e.Strings << " " << e.Delay << " " << e.Volume << "\n";
    }
    for (size_t i = 0; i < picks.Slots().size(); ++i) {
        const auto& slot = picks.Slots()[i];
        s << "slot " << i << ": type " << slot.StrumType << " at " << slot.Pointer << "+"
          << slot.Limit << " used " << slot.Used << " " << Text(slot.Title) << " attack "
          << slot.Attack << "\n";
    }
    for (const SequenceStrumItem& item : picks.SequenceStrums().Items())
        s << "sequence strum " << Text(item.Title) << " " << item.Data << "\n";
    QFile song(picks.SongFilePath());
    if (song.open(QIODevice::ReadOnly))
        s << "SONG.INI\n" << QString::fromLatin1(song.readAll()).remove(u'\r') << "SONG.INI end\n";
    else
        s << "no SONG.INI\n";

    const StrumListClass& strums = c.Strums();
    s << "strum list standard " << strums.StandardStrumCount << " song " << strums.SongStrumCount
      << "\n";
    for (int i = 0; i < strums.Count(); ++i) {
        const StrumListItem& item = strums.Items()[static_cast<size_t>(i)];
        s << "strum " << i << ": " << Text(item.Title) << " indent " << item.Indent << " attack "
          << strums.Attack(i) << "\n";
    }
    s << "tempo slider " << host.Tempo << " list index " << c.Run.StrumListIndex << " attack "
      << c.Run.StrumAttack << " loading " << c.Run.SequenceLoading << "\n";

    const MCIClass& engine = c.MCI();
    const AccompanimentSettings& jazz = engine.Jazz;
    s << "jazz chance " << jazz.ScaleChance << " notes " << jazz.NumberNotes << " masks "
      << Numbers(jazz.NoteMask) << " weights " << Numbers(jazz.NoteMaskProb) << " octave "
      << jazz.JazzOctave << " sequence " << jazz.JazzSequence << " scale " << jazz.ChdSelect
      << " root " << jazz.ChdSelectRoot << " volume " << engine.Sound.JazzVol << " guitar "
      << engine.Sound.GuitarVol << " instrument " << engine.Sound.JazzInstrType << "\n";
    for (const auto& message : dialogs.Messages)
        s << "message " << Text(message.Text) << "\n";
    return out;
}

// The sound of the loaded sequence: the MIDI file it exports, and the notes the
// whole sequence sends on the recording device in its first 30 s.
QString SoundOf(test::TestContext& run)
{
    RunContext& c = run.context;
    QString out;
    QTextStream s(&out);
    StrumPlayer player(c, c.Run, c.MCI(), c.ScalePlayer());
    {
        MidiExport exporter(c, c.MCI(), player, QStringLiteral("(c) Fingrove"));
        MidiExportSettings settings = exporter.InitialSettings();
        QString why;
        const bool built = exporter.Build(settings, &why);
        const QByteArray bytes = exporter.Writer().ToBytes();
        s << "export " << built << " " << why << " " << bytes.size() << " bytes sha1 "
          << QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex() << "\n";
    }
    if (c.Sequence().Last <= 0)
        return out;
    c.MCI().SetPlayer(&player);
    c.Sequence().Active = -1;
    c.Sequence().ResetPlayRange();
    c.MCI().StartStopStrum();
    run.world.Run(30000);
    c.MCI().StartStopStrum();
    // The first notes as they are, all of them by their fingerprint.
    QCryptographicHash all(QCryptographicHash::Sha1);
    int count = 0;
    for (const auto& sent : run.device().QueuedLog()) {
        const QString line = QStringLiteral("sent %1 %2 %3 %4\n")
                                 .arg(QString::number(sent.At, 'f', 1))
                                 .arg(sent.Message.Status)
                                 .arg(sent.Message.Data1)
                                 .arg(sent.Message.Data2);
        all.addData(line.toLatin1());
        if (++count <= 24)
            s << line;
    }
    s << count << " messages sent, sha1 " << all.result().toHex() << "\n";
    c.MCI().SetPlayer(nullptr);
    return out;
}

// Opens `bytes` as a file in a fresh run, in a chord task or while the
// sequencer runs, and returns the state and the sound it leaves.
QString Load(const QByteArray& bytes, bool inSequencer)
{
    test::TestContext run;
    RunContext& c = run.context;
    // The accompaniment draws from a fixed series, so its notes can be compared.
    c.MCI().SetRandomSource([generator = std::mt19937_64(1)]() mutable {
        return std::generate_canonical<double, 53>(generator);
    });
    test::CatalogueHost host(c);
    EXPECT_EQ(SystemLists(c.Folder).FillChordData(c.Filer).Number, 0);
    c.Strums().Init();
    host.SelectStrum(0);
    if (inSequencer) {
        c.Run.TaskMode = Task::Sequencer;
        c.Sequence().Active = -1;
        host.Sequencer = true;
    } else {
        c.Run.TaskMode = Task::StandardChords;
    }
    const QString path = run.user.Write(QStringLiteral("Loaded.fgs"), bytes);
    SequenceSaverClass saver(c, c.Run, c.Texts, c.Dialog(), c.Folder, c.Board(), c.MCI());
    const bool loaded = saver.Retrieve(path);
    QString out = QStringLiteral("loaded %1\n").arg(loaded);
    out += StateOf(c, host, saver, run.dialogs);
    out += SoundOf(run);
    return out;
}

} // namespace

TEST(LoadingState, EveryRevisionOfEveryShippedSequenceLoadsAsRecorded)
{
    QString all;
    const QStringList files = QDir(QStringLiteral(FINGROVE_SOURCE_DIR "/data/Sequences"))
                                  .entryList({QStringLiteral("*.fgs")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SequenceFileData data;
        ASSERT_TRUE(SequenceFile::Load(
            QStringLiteral(FINGROVE_SOURCE_DIR "/data/Sequences/") + file, data));
        for (char16_t revision = u'a'; revision <= u'h'; ++revision) {
            const QByteArray bytes = FileOfRevision(data, revision);
            for (bool inSequencer : {false, true}) {
                all += QStringLiteral("=== %1 revision %2 %3\n")
                           .arg(file, QString(QChar(revision)),
                                inSequencer ? QStringLiteral("in the sequencer")
                                            : QStringLiteral("in a chord task"));
                all += Load(bytes, inSequencer);
            }
        }
    }

    if (qEnvironmentVariableIsSet("FINGROVE_WRITE_GOLDEN")) {
        QFile golden(GoldenPath);
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(all.toUtf8());
        GTEST_SKIP() << "recorded " << GoldenPath.toStdString();
    }
    QFile golden(GoldenPath);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << GoldenPath.toStdString();
    const QStringList expected = QString::fromUtf8(golden.readAll()).split(u'\n');
    const QStringList actual = all.split(u'\n');
    QString section;
    for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i) {
        if (expected[i].startsWith(QStringLiteral("===")))
            section = expected[i];
        ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString())
            << "line " << i + 1 << " in " << section.toStdString();
    }
    EXPECT_EQ(actual.size(), expected.size());
}
