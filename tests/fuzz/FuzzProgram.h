#pragma once

#include "program/QuietDialogs.h"
#include "run/CatalogueStrumHost.h"
#include "run/HeadlessRun.h"

namespace fingrove::fuzz {

// One run of the program without windows or sound, as the command-line export
// makes it: the build's shipped folder under a user folder in the scratch
// folder, settings in the scratch folder, quiet dialogs, a silent device, the
// chord catalogue and the strum list read and the first strum loaded.
class FuzzProgram {
public:
    FuzzProgram();

    // The user's folder, where a harness puts the files it wants read.
    static QString UserDir();

    QuietDialogs Dialogs;
    HeadlessRun Headless;
    RunContext& Context = Headless.Context;
    CatalogueStrumHost Host{Context};
};

} // namespace fingrove::fuzz
