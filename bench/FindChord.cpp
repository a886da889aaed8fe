// Chord identification over every fingering of the six strings with each string
// muted or on frets 0 to 4 (7^6 = 117,649 fingerings), as the Unknown chords
// task runs it: the found-chords list lines are built each time.

#include "BenchMain.h"
#include "text/UiTextTable.h"
#include "theory/ChordFiler.h"
#include "theory/ChordObject.h"
#include "theory/ChordWindowListener.h"
#include "theory/SystemLists.h"
#include "util/ProgramFolder.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace fingrove;

namespace {

// A found-chords list that keeps what it is given, as the window would.
class ListWindow : public ChordWindowListener {
public:
    // Holds only the list from the latest ShowFoundChords call, replaced on each call; every other
    // callback does nothing, so the sweep pays for building the lines but not for showing them.
    QStringList Lines;
    void SetRootButtonPictures(int, int, int) override {}
    void CaptionNoteEntries(int, const QString&) override {}
    void UncheckRootEntry(int) override {}
    void CaptionChordMenu(ChordMenuFamily, int, const QString&) override {}
    void ShowFoundChords(const QStringList& lines) override { Lines = lines; }
    void ClearChordName() override {}
    void HideRootPicture() override {}
    void WriteNotes(int) override {}
    void EnableFileChoice(bool) override {}
    void ShowBankNumber(int) override {}
    void ShowStoredChordPicture(int, bool) override {}
    void DisplaySavedChord(int) override {}
};

// The note number of each open string, string 1 first; the sweep adds the fret to it to get the
// sounding note.
constexpr int Standard[6] = {8, 13, 18, 23, 27, 32};
constexpr int Choices = 7; // muted, or frets 0..4
// Every value of code below this bound names one fingering as six base-7 digits.
constexpr int Fingerings = Choices * Choices * Choices * Choices * Choices * Choices;

void BM_FindChordSweep(benchmark::State& state)
{
    UiTextTable texts;
    texts.Load(QStringLiteral(FINGROVE_BUILD_DATA "/uitext.tsv"));
    ChordFiler filer(texts);
    const ProgramFolder folder(QStringLiteral(FINGROVE_BUILD_DATA),
                               QStringLiteral(FINGROVE_BUILD_DATA));
    // A nonzero Number counts as a failed load, so the benchmark stops before any timing.
    if (SystemLists(folder).FillChordData(filer).Number != 0) {
        state.SkipWithError("no chord catalogue");
        return;
    }
    const Task unknownChords = Task::UnknownChords;
    ChordObject chord(filer, texts, unknownChords);
    ListWindow window;
    // Only the first listener slot is filled, so found-chord lines land in window.Lines and the
    // other listeners are null.
    chord.SetListeners({&window, nullptr, nullptr, nullptr});

    long found = 0;
    for (auto _ : state) {
        // Reset on each pass so the "named" counter reports one sweep, not a total over
        // iterations.
        found = 0;
        for (int code = 0; code < Fingerings; ++code) {
            // The lowest digit belongs to string 1. For example, code 9 is 2 + 1·7: string 1 takes
            // choice 2 (fret 1, note 9), string 2 takes choice 1 (fret 0, note 13), and strings 3
            // to 6 take choice 0 (muted).
            int rest = code;
            for (int s = 1; s <= 6; ++s) {
                const int choice = rest % Choices;
                rest /= Choices;
                const bool muted = choice == 0;
                chord.SetMute(s, muted ? StringState::Muted : StringState::Sounds);
                // A muted string is given fret 0 and its open note, so nothing stays behind from
                // the previous fingering.
                chord.SetFret(s, muted ? 0 : choice - 1);
                chord.SetNote(s, Standard[s - 1] + (muted ? 0 : choice - 1));
            }
            QString message;
            int16_t success = 0;
            // A nonzero success counts as a named chord; the message goes to DoNotOptimize so its
            // text is not optimised away.
            chord.FindChord(message, success);
            found += success != 0;
            benchmark::DoNotOptimize(message);
        }
    }
    // Items are fingerings, so the reported rate is fingerings per second.
    state.SetItemsProcessed(state.iterations() * Fingerings);
    state.counters["named"] = static_cast<double>(found);
    state.counters["fingerings"] = Fingerings;
}
BENCHMARK(BM_FindChordSweep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return fingrove::bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
