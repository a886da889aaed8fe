#pragma once

#include "app/DemoEvents.h"
#include "app/Dispatcher.h"
#include "app/GuitarEvents.h"
#include "app/MainWindow.h"
#include "app/MainWindowEvents.h"
#include "app/PrintEvents.h"
#include "app/QtDialogs.h"
#include "app/SequenceFileEvents.h"
#include "app/StringButtonEvents.h"
#include "app/StrumListEvents.h"
#include "app/StrumSetupPanel.h"
#include "guitar/ui/GuitarGraphics.h"
#include "sound/StrumPlayer.h"
#include "tasks/StoredChordBank.h"
#include "text/ExpertClass.h"

namespace fingrove {

class RunContext;

// The windows of one run and the glue between them, made in the order they need
// each other and introduced to the run's context.
struct RunWindows {
    explicit RunWindows(RunContext& context);
    ~RunWindows();
    RunWindows(const RunWindows&) = delete;
    RunWindows& operator=(const RunWindows&) = delete;

    RunContext& Context;
    MainWindow Window;
    ExpertClass Expert;
    Dispatcher Dispatch;
    MainWindowEvents Events;
    StringButtonEvents Strings;
    GuitarGraphics Graphics;
    GuitarEvents Tuning;
    StrumListEvents Strums;
    StrumSetupPanel StrumSetup;
    // The stored chords at the foot, for every task and command that uses them.
    StoredChordBank Bank;
    SequenceFileEvents Files;
    PrintEvents Printing;
    // Strums the chords, unless a test installed its own player first.
    StrumPlayer Player;
    // The Help menu's Standard chords demonstration.
    DemoEvents Demos;
};

} // namespace fingrove
