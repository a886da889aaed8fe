// How exactly queued notes sound at their time stamps, and what the built-in
// synthesizer costs.
//
// BuiltInSynthesizerOnsets: 1,000 notes queued at irregular time stamps on the
// built-in synthesizer, rendered offline; each note's onset (its first sample
// after the silence left by the one before) against its time stamp, both counted
// from the first note. Counters in milliseconds.
//
// PortSchedulerSends: 1,000 messages queued for a MIDI port; the steady clock
// read as each is handed to the port, against its time stamp, both counted from
// the first message (and, as late_*, from the moment the queue started).
//
// BuiltInSynthesizerStart: what opening the synthesizer holds up the user
// interface for (its SoundFont then loads on a thread of its own), and how long
// that load takes. Run it alone for the memory figures: resident and peak memory
// of the process with the General MIDI SoundFont loaded and a guitar chord played.

#include "BenchMain.h"
#include "sound/MidiOutput.h"
#include "sound/PortScheduler.h"
#include "sound/backends/FluidSynthBackend.h"
#include "sound/backends/SystemMidiBackend.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

using namespace fingrove;

namespace {

constexpr int Notes = 1000;

// Rising time stamps with irregular gaps of at least three quarters of `spacing`,
// so they fall at every phase of the synthesis blocks.
long StampOf(int i, long spacing)
{
    return i * spacing + (i * 37) % std::max(1L, spacing / 4);
}

struct Spread {
    double median;
    double p99;
    double worst;
};

Spread SpreadOf(std::vector<double> errors)
{
    for (double& e : errors)
        e = std::fabs(e);
    std::sort(errors.begin(), errors.end());
    const auto at = [&](double q) {
        return errors[std::min(errors.size() - 1,
                               static_cast<std::size_t>(q * static_cast<double>(errors.size())))];
    };
    return {at(0.5), at(0.99), errors.back()};
}

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM").
double StatusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(static_cast<int>(qstrlen(key)) + 1)
                .trimmed()
                .split(' ')
                .first()
                .toDouble();
    return 0;
}

void BuiltInSynthesizerOnsets(benchmark::State& state)
{
    Spread spread{};
    for (auto _ : state) {
        std::deque<std::function<void()>> posted;
        FluidSynthBackend::Options options;
        options.AudioOutput = false;
        options.Effects = false; // silence between the notes is exact silence
        options.LoadInBackground = false;
        auto backend = std::make_unique<FluidSynthBackend>(options);
        FluidSynthBackend& synth = *backend;
        MidiOutput output(std::move(backend),
                          [&](std::function<void()> work) { posted.push_back(std::move(work)); });
        if (!output.SetAction(MidiOutput::ActionOpen).Ok) {
            state.SkipWithError("the built-in synthesizer did not open");
            return;
        }
        const auto send = [&](uint8_t status, uint8_t d1, uint8_t d2, long time, int action) {
            output.SetMessage(status);
            output.SetData1(d1);
            output.SetData2(d2);
            output.SetTimeVal(time);
            output.SetAction(action);
        };
        send(0xCC, 25, 0, 0, MidiOutput::ActionSendNow);
        constexpr long Spacing = 100;
        for (int i = 0; i < Notes; ++i) {
            send(0x9C, 60, 100, StampOf(i, Spacing), MidiOutput::ActionQueue);
            // All sound off before the next note, so each onset stands alone.
            send(0xBC, 120, 0, StampOf(i, Spacing) + 40, MidiOutput::ActionQueue);
        }
        const double rate = synth.SampleRate();
        const auto frames = static_cast<std::size_t>(
            static_cast<double>(StampOf(Notes, Spacing) + 500) * rate / 1000);
        std::vector<float> left(frames), right(frames);
        synth.Render(left.data(), right.data(), 333); // the clock is running when play starts
        send(0, 0, 0, 0, MidiOutput::ActionPlay);
        constexpr int Chunk = 4096;
        for (std::size_t done = 333; done < frames; done += Chunk) {
            const int length = static_cast<int>(std::min<std::size_t>(Chunk, frames - done));
            synth.Render(left.data() + done, right.data() + done, length);
            posted.clear();
        }
        std::vector<double> onsets;
        std::size_t i = 0;
        for (int n = 0; n < Notes; ++n) {
            while (i < frames && left[i] == 0.0f)
                ++i;
            onsets.push_back(static_cast<double>(i) * 1000 / rate);
            // Past this note's sound: it stops 40 ms on, the next starts 75 ms on or later.
            i += static_cast<std::size_t>(60 * rate / 1000);
        }
        std::vector<double> errors;
        for (int n = 0; n < Notes; ++n)
            errors.push_back(onsets[static_cast<std::size_t>(n)] - onsets[0] -
                             static_cast<double>(StampOf(n, Spacing) - StampOf(0, Spacing)));
        spread = SpreadOf(errors);
    }
    state.counters["median_ms"] = spread.median;
    state.counters["p99_ms"] = spread.p99;
    state.counters["worst_ms"] = spread.worst;
}
BENCHMARK(BuiltInSynthesizerOnsets)->Iterations(1)->Unit(benchmark::kMillisecond);

void PortSchedulerSends(benchmark::State& state)
{
    Spread spread{};
    Spread late{};
    double firstLate = 0;
    for (auto _ : state) {
        std::vector<double> sentAt;
        sentAt.reserve(Notes);
        std::mutex mutex;
        std::condition_variable done;
        PortScheduler* self = nullptr;
        PortScheduler scheduler([&](const MidiMessage&) {
            sentAt.push_back(self->Now());
            return true;
        });
        self = &scheduler;
        MidiBackendEvents events;
        int reported = 0;
        events.Sent = [&](uint64_t, int32_t) {
            std::lock_guard lock(mutex);
            if (++reported == Notes)
                done.notify_all();
        };
        scheduler.SetEvents(events);
        constexpr long Spacing = 4;
        for (int n = 0; n < Notes; ++n)
            scheduler.Queue({{0x9C, 60, 100}, StampOf(n, Spacing), n, 1});
        const double start = scheduler.Now() + PortScheduler::StartMargin;
        scheduler.Play();
        {
            std::unique_lock lock(mutex);
            done.wait(lock, [&] { return reported == Notes; });
        }
        std::vector<double> errors;
        std::vector<double> lateness;
        for (int n = 0; n < Notes; ++n) {
            const double at = sentAt[static_cast<std::size_t>(n)];
            errors.push_back(at - sentAt[0] -
                             static_cast<double>(StampOf(n, Spacing) - StampOf(0, Spacing)));
            lateness.push_back(at - start - static_cast<double>(StampOf(n, Spacing)));
        }
        spread = SpreadOf(errors);
        late = SpreadOf(lateness);
        firstLate = lateness[0];
    }
    state.counters["median_ms"] = spread.median;
    state.counters["p99_ms"] = spread.p99;
    state.counters["worst_ms"] = spread.worst;
    // Against the queue's own start rather than the first message.
    state.counters["late_median_ms"] = late.median;
    state.counters["late_p99_ms"] = late.p99;
    state.counters["first_late_ms"] = firstLate;
}
BENCHMARK(PortSchedulerSends)->Iterations(1)->Unit(benchmark::kMillisecond);

void BuiltInSynthesizerStart(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    const double before = StatusKb("VmRSS:");
    double openMs = 0, loadMs = 0, chordMs = 0;
    for (auto _ : state) {
        FluidSynthBackend::Options options;
        options.AudioOutput = false;
        options.DynamicSampleLoading = state.range(0) != 0;
        FluidSynthBackend synth(options);
        const auto start = Clock::now();
        if (!synth.Open(-1).Ok) {
            state.SkipWithError("the built-in synthesizer did not open");
            return;
        }
        const auto opened = Clock::now();
        synth.WaitForSoundFont();
        const auto loaded = Clock::now();
        synth.SendNow({0xCC, 25, 0});
        for (const int key : {48, 52, 55, 60, 64})
            synth.SendNow({0x9C, static_cast<uint8_t>(key), 110});
        const auto chord = Clock::now();
        std::vector<float> left(44100), right(44100);
        synth.Render(left.data(), right.data(), 44100);
        openMs = ms(opened - start);
        loadMs = ms(loaded - start);
        chordMs = ms(chord - loaded);
        state.counters["rss_MB"] = (StatusKb("VmRSS:") - before) / 1024;
    }
    state.counters["open_ms"] = openMs;
    state.counters["loaded_ms"] = loadMs;
    state.counters["first_chord_ms"] = chordMs;
    state.counters["peak_MB"] = StatusKb("VmHWM:") / 1024;
}
BENCHMARK(BuiltInSynthesizerStart)
    ->ArgName("dynamic")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Opening the desktop's default device as start-up does: the synthesizer made,
// the desktop's sound output found (or found missing), the SoundFont's loading
// started. This is what start-up waits for.
void DesktopSoundOpen(benchmark::State& state)
{
    double openMs = 0;
    bool opened = false;
    for (auto _ : state) {
        MidiOutput output(std::make_unique<SystemMidiBackend>(), [](std::function<void()>) {});
        const auto start = std::chrono::steady_clock::now();
        opened = output.SetAction(MidiOutput::ActionOpen).Ok;
        openMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    state.counters["open_ms"] = openMs;
    state.counters["opened"] = opened ? 1 : 0;
}
BENCHMARK(DesktopSoundOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return fingrove::bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
