#include "core/faults/FaultInjection.h"
#include "core/sequence/SampleExport.h"
#include "core/sequence/SequenceStrumFiles.h"
#include "guitar/Fretboard.h"
#include "midifile/RealTimeMIDIClass.h"
#include "program/RunAppClass.h"
#include "sequence/SequenceFile.h"
#include "song/SequenceSaverClass.h"
#include "sound/MCIClass.h"
#include "sound/backends/AudioRender.h"
#include "sound/backends/FluidSynthBackend.h"
#include "support/TempDir.h"
#include "theory/ChordObject.h"
#include "util/ProfileFile.h"
#include "util/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// One kind of file the program saves, written the way the program writes it.
struct Writer {
    const char* kind;
    // Writes version `version` of the file at `path`; false when it could not.
    std::function<bool(const QString& path, int version)> save;
};

QString Filler(int lines, int version)
{
    QString text;
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("Line %1 of version %2, much longer than the disk allows\r\n")
                    .arg(i)
                    .arg(version);
    return text;
}

std::vector<Writer> Writers()
{
    return {
        {"settings",
         [](const QString& path, int version) {
             SettingsStore settings(path);
             return settings.SaveNumber(QStringLiteral("Window"), QStringLiteral("FormWidth"),
                                        12345 + version);
         }},
        {"a strum file value",
         [](const QString& path, int version) {
             return ProfileFile(path).Write(QStringLiteral("0"), QStringLiteral("Attack"),
                                            QString::number(96 + version));
         }},
        {"a whole strum file",
         [](const QString& path, int version) {
             return WriteTextFileAtomically(path, Filler(50, version));
         }},
        {"a chord-sequence file",
         [](const QString& path, int version) {
             SequenceFileData data;
             data.Title = QStringLiteral("Version %1, longer than the disk allows").arg(version);
             return SequenceFile::Save(path, data, QStringLiteral("^1.0h"));
         }},
        {"a MIDI export",
         [](const QString& path, int version) {
             MidiFileWriter writer = test::SampleExport();
             EXPECT_TRUE(writer.AppendChannelEvent(RealTimeMIDIClass::InstrumentTrack, 0x9C,
                                                   static_cast<uint8_t>(40 + version), 100));
             return writer.Save(path);
         }},
        {"the help page",
         [](const QString& path, int version) {
             // The page is always the same: the old file is another one.
             if (version == 0)
                 return WriteTextFileAtomically(path, QStringLiteral("<html>old</html>"));
             return RunAppClass::WriteFile(path);
         }},
    };
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The old file of every kind, saved again on a full disk and into a folder
// that cannot be written: the save says it failed, the old file is there
// byte for byte and no half-written copy is left beside it.
TEST(SaveFaults, EveryKindOfFileKeepsItsOldVersionWhenTheSaveFails)
{
    enum class Fault { DiskFull, NoAccess };
    for (const Writer& writer : Writers()) {
        for (Fault fault : {Fault::DiskFull, Fault::NoAccess}) {
            SCOPED_TRACE(std::string(writer.kind) +
                         (fault == Fault::DiskFull ? " on a full disk" : " without access"));
            test::TempDir dir;
            const QString folder = dir.Path(QStringLiteral("Folder"));
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString path = folder + QStringLiteral("/file");
            // The old version: what a good save of this kind writes.
            ASSERT_TRUE(writer.save(path, 0));
            const QByteArray old = ReadAll(path);
            ASSERT_FALSE(old.isEmpty());
            const QStringList before = Entries(folder);

            bool saved = true;
            if (fault == Fault::DiskFull) {
                const test::DiskFull full;
                saved = writer.save(path, 1);
            } else {
                const test::NoAccess locked(folder, dir.Path());
                saved = writer.save(path, 1);
            }
            EXPECT_FALSE(saved);
            EXPECT_EQ(ReadAll(path), old);
            EXPECT_EQ(Entries(folder), before);
            // Once the disk has room and the folder is open, the same save succeeds.
            EXPECT_TRUE(writer.save(path, 1));
            EXPECT_NE(ReadAll(path), old);
        }
    }
}

// The audio export renders the whole piece before it finds the disk full:
// it says why, and the old recording stays.
TEST(SaveFaults, AnAudioExportOnAFullDiskKeepsTheOldRecording)
{
    if (!QFileInfo(FluidSynthBackend::DefaultSoundFont()).isFile())
        GTEST_SKIP() << "no SoundFont installed";
    test::TempDir dir;
    const QString path = dir.Path(QStringLiteral("piece.wav"));
    const QByteArray midi = test::SampleExport().ToBytes();
    AudioRender first;
    ASSERT_TRUE(first.Render(midi, path)) << first.Error().toStdString();
    const QByteArray old = ReadAll(path);

    AudioRender second;
    bool rendered = true;
    {
        const test::DiskFull full(4096);
        rendered = second.Render(midi, path);
    }
    EXPECT_FALSE(rendered);
    EXPECT_TRUE(second.Error().contains(path)) << second.Error().toStdString();
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(Entries(dir.Path()), QStringList{QStringLiteral("piece.wav")});
}

// A run that saves its chord sequence onto a full disk or into a folder it
// cannot write: one error box names the file, the old file stays and the
// sequence still counts as unsaved.
class SequenceRun : public test::SequenceStrumFiles {
public:
    void TestBody() override {}
    SequenceSaverClass Saver()
    {
        return SequenceSaverClass(c, c.Run, c.Texts, c.Dialog(), c.Folder, c.Board(), c.MCI());
    }
    using SequenceStrumFiles::c;
    using SequenceStrumFiles::run;
};

TEST(SaveFaults, ASequenceSavedOnAFullDiskOrWithoutAccessIsReportedOnce)
{
    for (bool diskFull : {true, false}) {
        SCOPED_TRACE(diskFull ? "a full disk" : "no access");
        SequenceRun p;
        p.c.Run.VersionTag = QStringLiteral("^1.0h");
        test::TempDir dir;
        const QString folder = dir.Path(QStringLiteral("Songs"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Song.fgs");
        SequenceClass& sequence = p.c.Sequence();
        sequence.Filename = path;
        sequence.SongName = QStringLiteral("First");
        ASSERT_TRUE(p.Saver().Save());
        const QByteArray old = ReadAll(path);
        ASSERT_FALSE(old.isEmpty());
        p.run.dialogs.Messages.clear();

        sequence.SongName = QStringLiteral("Second, with a longer title than before");
        bool saved = true;
        if (diskFull) {
            const test::DiskFull full;
            saved = p.Saver().Save();
        } else {
            const test::NoAccess locked(folder, dir.Path());
            saved = p.Saver().Save();
        }
        EXPECT_FALSE(saved);
        ASSERT_EQ(p.run.dialogs.Messages.size(), 1);
        EXPECT_EQ(p.run.dialogs.Messages[0].Icon, DialogIcon::Critical);
        EXPECT_TRUE(p.run.dialogs.Messages[0].Text.contains(QDir::toNativeSeparators(path)))
            << p.run.dialogs.Messages[0].Text.toStdString();
        EXPECT_EQ(ReadAll(path), old);
        EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("Song.fgs")});
    }
}

} // namespace
