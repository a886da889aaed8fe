#pragma once

#include "RecordingBackend.h"
#include "VirtualWorld.h"
#include "run/RunContext.h"
#include "sound/MCIClass.h"
#include "sound/SequencePlayer.h"
#include "sound/SoundView.h"
#include "support/ScriptedDialogs.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace fingrove::test {

// The main window as the sound engine sees it.
class RecordingSoundView : public SoundView {
public:
    void SetSoundMenuCaption(const QString& caption) override { MenuCaption = caption; }
    void ShowSoundState(bool on) override { SoundShownOn = on; }
    void ShowSoundingStrings(int strings) override
    {
        Strings.push_back(strings);
        StringsAt.push_back(Clock ? Clock->Waited : 0.0);
    }
    double TempoSliderValue() const override { return Slider; }
    void ShowStrumming(bool playing) override { Strumming = playing; }
    void ReleasePauseButton() override { ++PauseReleases; }

    // How long string `s` was seen lit between the first mark shown and `end`
    // on the virtual clock.
    double LitTime(int s, double end) const
    {
        double lit = 0;
        for (std::size_t i = 0; i < Strings.size(); ++i) {
            const double until = i + 1 < Strings.size() ? StringsAt[i + 1] : end;
            if (Strings[i] & (1 << (s - 1)))
                lit += until - StringsAt[i];
        }
        return lit;
    }

    QString MenuCaption;
    bool SoundShownOn = true;
    // The strings shown and when, on the virtual clock when one is given.
    std::vector<int> Strings;
    std::vector<double> StringsAt;
    const VirtualWorld* Clock = nullptr;
    double Slider = 320.0 / 2.6042;
    bool Strumming = false;
    int PauseReleases = 0;
};

// A stand-in for the strum player: each play counts itself the way the real one
// does and runs whatever the test gives it.
class RecordingPlayer : public SequencePlayer {
public:
    void PlaySequence(int16_t fileOut) override
    {
        ++Engine->DemoFlag;
        Plays.push_back(fileOut);
        if (OnPlay)
            OnPlay();
    }
    void StartStopStrum() override { ++StartStops; }
    void ShowPlayMarks(int32_t tag) override { Marks.push_back(tag); }

    std::vector<int16_t> Plays;
    int StartStops = 0;
    std::vector<int32_t> Marks;
    std::function<void()> OnPlay;
    MCIClass* Engine = nullptr;
};

// A run's context with a sound engine on a recording device and a virtual clock.
struct SoundRun {
    SoundRun()
    {
        // The engine takes the calibration when it is made.
        context.Run.DelayCalibration = 1000;
        run.InstallEngine();
        engine().SetView(&view);
        view.Clock = &world;
        player.Engine = &engine();
        engine().SetPlayer(&player);
    }

    MCIClass& engine() { return context.MCI(); }
    RecordingBackend& device() { return *world.Backend; }
    // Messages sent at once, leaving out the ones opening the device sent.
    std::vector<MidiMessage> Immediate(std::size_t from = 0) const
    {
        std::vector<MidiMessage> messages;
        for (std::size_t i = from; i < world.Backend->Log.size(); ++i)
            if (!world.Backend->Log[i].Queued)
                messages.push_back(world.Backend->Log[i].Message);
        return messages;
    }

    TestContext run;
    TempDir& user = run.user;
    TempDir& config = run.config;
    VirtualWorld& world = run.world;
    RunContext& context = run.context;
    ScriptedDialogs& dialogs = run.dialogs;
    RecordingSoundView view;
    RecordingPlayer player;
};

struct SoundFixture : ::testing::Test, SoundRun {};

} // namespace fingrove::test
