// Saving and opening a chord-sequence file as the File menu does: a full bank
// of 105 stored chords and a sequence of 2,000 cells, gathered from the models,
// written atomically, then read whole and put back into fresh models.

#include "guitar/Fretboard.h"
#include "program/Dialogs.h"
#include "run/RunContext.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sequence/SequenceSaverClass.h"
#include "sound/EventPump.h"
#include "sound/MCIClass.h"
#include "sound/MidiBackend.h"
#include "theory/ChordObject.h"
#include "theory/SystemLists.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace fingrove;

namespace {

constexpr int StoredChords = ChordObject::GetLimit;
constexpr int Cells = 2000;

// Answers every question with its default and asks for no file.
class QuietDialogs : public Dialogs {
public:
    DialogAnswer MessageBox(const QString&, const QString&, DialogButtons buttons,
                            DialogIcon) override
    {
        return buttons == DialogButtons::Ok ? DialogAnswer::Ok : DialogAnswer::No;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> FileDialog(const FileDialogRequest&) override { return std::nullopt; }
    bool PrinterSetup(const QString&) override { return false; }
};

// A device that accepts everything and sounds nothing.
class SilentBackend : public MidiBackend {
public:
    void SetEvents(MidiBackendEvents) override {}
    int DeviceCount() override { return 0; }
    QString DeviceName(int) override { return QString(); }
    MidiResult Open(int) override { return MidiResult::Success(); }
    void Close() override {}
    bool CanSetVolume() const override { return false; }
    bool CanSetStereoVolume() const override { return false; }
    MidiResult SetVolume(int, int) override { return MidiResult::Success(); }
    MidiResult SendNow(const MidiMessage&) override { return MidiResult::Success(); }
    void Reset() override {}
    void Queue(const QueuedMessage&) override {}
    void Play() override {}
    void Stop() override {}
    void SetPaused(bool) override {}
    void SetRate(double) override {}
};

class NoEvents : public EventPump {
public:
    void LetEventsRun() override {}
    void Wait(double) override {}
};

// A run with the shipped data, a scratch user folder and a silent engine.
struct Run {
    Run()
        : context(ProgramFolder(QStringLiteral(FINGROVE_BUILD_DATA), user.path()),
                  SettingsStore(user.filePath(QStringLiteral("fingrove.ini"))), dialogs)
    {
        context.SetMCI(std::make_unique<MCIClass>(
            context.Run, context.Texts, dialogs,
            std::make_unique<MidiOutput>(std::make_unique<SilentBackend>(),
                                         [](std::function<void()> work) { work(); }),
            std::make_unique<NoEvents>()));
        context.Run.VersionTag = QStringLiteral("^1.0h");
        Ready = SystemLists(context.Folder).FillChordData(context.Filer).Number == 0;
    }

    SequenceSaverClass Saver()
    {
        return SequenceSaverClass(context, context.Run, context.Texts, dialogs, context.Folder,
                                  context.Board(), context.MCI());
    }

    QTemporaryDir user;
    QuietDialogs dialogs;
    RunContext context;
    bool Ready = false;
};

// A full bank of catalogue chords, 2,000 cells over them on a strum of four
// picks, and a title and notes.
void FillState(RunContext& c)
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

void BM_SaveSequence(benchmark::State& state)
{
    Run run;
    if (!run.Ready) {
        state.SkipWithError("no chord catalogue");
        return;
    }
    FillState(run.context);
    const QString path = run.user.filePath(QStringLiteral("Long.fgs"));
    run.context.Sequence().Filename = path;
    for (auto _ : state) {
        if (!run.Saver().Save()) {
            state.SkipWithError("the save failed");
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_SaveSequence)->Unit(benchmark::kMillisecond);

void BM_OpenSequence(benchmark::State& state)
{
    Run run;
    if (!run.Ready) {
        state.SkipWithError("no chord catalogue");
        return;
    }
    FillState(run.context);
    const QString path = run.user.filePath(QStringLiteral("Long.fgs"));
    run.context.Sequence().Filename = path;
    if (!run.Saver().Save()) {
        state.SkipWithError("the save failed");
        return;
    }
    for (auto _ : state) {
        if (!run.Saver().Retrieve(path) || run.context.Sequence().Last != Cells) {
            state.SkipWithError("the file did not load");
            return;
        }
    }
    state.counters["chords"] = run.context.Chord().Count();
}
BENCHMARK(BM_OpenSequence)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
