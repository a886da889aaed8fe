#pragma once

#include "core/sound/VirtualWorld.h"
#include "guitar/Fretboard.h"
#include "run/HeadlessRun.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sound/MCIClass.h"
#include "sound/ScalePlayerClass.h"
#include "strums/StrumListClass.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "theory/ChordObject.h"

#include <memory>

namespace fingrove::test {

// One run's context for a test: the shipped data folder (the build's, unless
// another is named), a user folder and a settings file in scratch folders,
// scripted dialogs, and a sound engine on a recording device with a virtual
// clock, so nothing of the real user's is read or written and no sound card
// is needed. It brings the run's models with it, as tests use them all.
struct TestContext {
    // A `userDir` given stands for the user's folder of an earlier run.
    explicit TestContext(const QString& settingsPath = QString(),
                         const QString& shipped = QStringLiteral(FINGROVE_BUILD_DATA),
                         const QString& userDir = QString())
        : headless(ProgramFolder(shipped, userDir.isEmpty() ? user.Path() : userDir),
                   SettingsStore(settingsPath.isEmpty()
                                     ? config.Path(QStringLiteral("fingrove.ini"))
                                     : settingsPath),
                   dialogs, world.MakeDevice())
    {
    }

    // A fresh engine on the recording device (the run's variables as they are now).
    void InstallEngine() { headless.InstallEngine(world.MakeDevice()); }
    MCIClass& engine() { return context.MCI(); }
    RecordingBackend& device() { return *world.Backend; }

    TempDir user;
    TempDir config;
    ScriptedDialogs dialogs;
    VirtualWorld world;
    HeadlessRun headless;
    RunContext& context = headless.Context;
};

} // namespace fingrove::test
