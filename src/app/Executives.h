#pragma once

#include <QString>

class QApplication;

namespace fingrove {

class RunContext;

// The program's entry: builds the run's context and windows, shows the splash
// and runs start-up, then the event loop.
class Executives {
public:
    // Returns the process exit code.
    static int Main(QApplication& app, const QString& commandLine);

    // The splash and start-up on a context and window already made (tests use
    // this with their own context). Returns false when start-up failed.
    static bool ShowSplashAndStart(RunContext& context, struct RunWindows& windows,
                                   const QString& commandLine);
};

} // namespace fingrove
