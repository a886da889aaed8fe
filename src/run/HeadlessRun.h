#pragma once

#include "run/RunContext.h"
#include "sound/EventPump.h"
#include "sound/MidiBackend.h"
#include "sound/PostFunction.h"
#include "util/FileError.h"

#include <memory>

namespace fingrove {

class CatalogueStrumHost;

// What a run without windows plays on: the device, how work handed over by
// the device reaches the run, and how the run waits for the device.
struct HeadlessDevice {
    std::unique_ptr<MidiBackend> Backend;
    PostFunction Post;
    std::unique_ptr<EventPump> Waits;

    // A device that sounds nothing and reports nothing; work handed over runs
    // at once and waiting takes no time.
    static HeadlessDevice Silent();
};

// A run of the program without windows, for the command line, the tools, the
// benchmarks and the tests: the run's context on a program folder, a settings
// store and dialogs, with its sound engine installed on `device`.
class HeadlessRun {
public:
    HeadlessRun(ProgramFolder folder, SettingsStore settings, Dialogs& dialogs,
                HeadlessDevice device = HeadlessDevice::Silent());

    // A fresh sound engine on `device`, taking the run's variables as they are now.
    void InstallEngine(HeadlessDevice device);
    // The chord catalogue and, with `scales`, the scale catalogue, as at
    // start-up. Says why the chord catalogue cannot be read.
    FileError LoadCatalogue(bool scales);
    // The strum list as at start-up, without its window: `host` serves the
    // pick table, the tempo slider stands at 120 beats a minute, the strum
    // list is filled and its first strum chosen, and the sequence is at its
    // first cell.
    void StartStrums(CatalogueStrumHost& host);

    RunContext Context;
};

} // namespace fingrove
