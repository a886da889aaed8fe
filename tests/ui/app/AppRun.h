#pragma once

#include "app/Dispatcher.h"
#include "app/Executives.h"
#include "app/MainWindow.h"
#include "app/MainWindowEvents.h"
#include "app/RunWindows.h"
#include "core/sound/VirtualWorld.h"
#include "midifile/MidiStatus.h"
#include "run/RunContext.h"
#include "sound/MCIClass.h"
#include "sound/QtEventPump.h"
#include "sound/SequencePlayer.h"
#include "support/FindNamed.h"
#include "support/ScriptedDialogs.h"
#include "support/TestContext.h"
#include "text/ExpertClass.h"

#include <memory>
#include <vector>

namespace fingrove::test {

// Stands in for the strum player: starting and stopping just flips the engine's
// playing flag, and every call is counted.
class TogglePlayer : public SequencePlayer {
public:
    void PlaySequence(int16_t) override {}
    void StartStopStrum() override
    {
        Engine->MIDIToggle = !Engine->MIDIToggle;
        ++StartStops;
    }
    void ShowPlayMarks(int32_t) override {}

    MCIClass* Engine = nullptr;
    int StartStops = 0;
};

// One run of the program: its context, main window, dispatch and handlers, on a
// given settings file and data folder, with a recording sound device.
struct AppRun {
    explicit AppRun(const QString& settingsPath,
                    const QString& shipped = QStringLiteral(FINGROVE_BUILD_DATA),
                    const QString& userDir = QString())
        : run(settingsPath, shipped, userDir), engine(MakeEngine()), windows(context),
          window(windows.Window), expert(windows.Expert), dispatcher(windows.Dispatch),
          events(windows.Events)
    {
        context.Run.VersionTag = QStringLiteral("^1.0h");
    }
    // One run on a sound device that plays in real time: its reports come
    // through the Qt event loop, and the player's waits run that loop.
    AppRun(const QString& settingsPath, std::unique_ptr<MidiBackend> device)
        : run(settingsPath), engine(MakeEngine(std::move(device))), windows(context),
          window(windows.Window), expert(windows.Expert), dispatcher(windows.Dispatch),
          events(windows.Events)
    {
        context.Run.VersionTag = QStringLiteral("^1.0h");
    }
    // Notes sent at once (not queued) since log entry `from`: the MIDI key,
    // positive for a note on, negative for a note off.
    std::vector<int> SentNotes(size_t from) const
    {
        std::vector<int> notes;
        const auto& log = world.Backend->Log;
        for (size_t i = from; i < log.size(); ++i) {
            const MidiMessage& m = log[i].Message;
            const bool note = m.Kind() == MidiStatus::NoteOn || m.Kind() == MidiStatus::NoteOff;
            if (log[i].Queued || !note)
                continue;
            notes.push_back(m.IsNoteOn() ? m.Data1 : -m.Data1);
        }
        return notes;
    }
    size_t SentCount() const { return world.Backend->Log.size(); }

    bool Start(const QString& commandLine = QString())
    {
        return Executives::ShowSplashAndStart(context, windows, commandLine);
    }
    // The sound engine on a recording device, installed before the windows.
    bool MakeEngine(std::unique_ptr<MidiBackend> device = nullptr)
    {
        if (device) {
            run.headless.InstallEngine(
                {std::move(device), QtEventPump::QueuedPost(), std::make_unique<QtEventPump>()});
            world.Backend = nullptr;
        }
        player.Engine = &context.MCI();
        context.MCI().SetPlayer(&player);
        return true;
    }

    TogglePlayer player;
    TestContext run;
    RunContext& context = run.context;
    ScriptedDialogs& dialogs = run.dialogs;
    VirtualWorld& world = run.world;
    bool engine;
    RunWindows windows;
    MainWindow& window;
    ExpertClass& expert;
    Dispatcher& dispatcher;
    MainWindowEvents& events;
};

} // namespace fingrove::test
