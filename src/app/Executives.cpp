/*
 * Starts the program. It builds the run's context on the dialogs and settings and stops with exit
 * code 1 if the texts fail to load. It then installs the sound device, makes the windows, and
 * wires the About and Exit requests. Splash and start-up follow, and the event loop runs to the
 * end. A failed start-up also returns 1.
 */
#include "app/Executives.h"

#include "app/AboutForm.h"
#include "app/MainWindow.h"
#include "app/QtDialogs.h"
#include "app/RunWindows.h"
#include "app/Starter.h"
#include "program/Version.h"
#include "run/RunContext.h"
#include "sound/MCIClass.h"
#include "sound/QtEventPump.h"
#include "sound/backends/SystemMidiBackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

namespace fingrove {

bool Executives::ShowSplashAndStart(RunContext& context, RunWindows& windows,
                                    const QString& commandLine)
{
    AboutForm splash;
    splash.ShowAsSplash();
    // Lets the splash draw before start-up runs on this thread.
    QCoreApplication::processEvents();
    Starter starter(context, windows, &splash);
    const bool started = starter.Application(commandLine);
    // Sound captions are brought up to date whether start-up succeeded or not.
    windows.Events.UpdateSoundCaptions();
    return started;
}

int Executives::Main(QApplication& app, const QString& commandLine)
{
    QElapsedTimer sinceStart;
    sinceStart.start();

    QtDialogs dialogs;
    RunContext context(ProgramFolder::FromEnvironment(), SettingsStore(), dialogs);
    context.Run.VersionTag = ProgramVersionTag();
    context.Run.FormWidth = 1;
    context.Run.FullFormWidth = 1;

    const QString error = context.TextsError();
    // At this point no window or sound device exists yet, so the error goes to a parentless
    // message box.
    if (!error.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Error"),
                              QStringLiteral("Fingrove cannot start: %1\nData folder: %2")
                                  .arg(error, context.Folder.ShippedDir()));
        return 1;
    }

    // The desktop's devices: the built-in synthesizer and the system's MIDI
    // ports, their events delivered through the Qt event loop.
    context.SetMCI(std::make_unique<MCIClass>(
        context.Run, context.Texts, context.Dialog(),
        std::make_unique<MidiOutput>(std::make_unique<SystemMidiBackend>(),
                                     QtEventPump::QueuedPost()),
        std::make_unique<QtEventPump>()));
    RunWindows windows(context);
    MainWindow& window = windows.Window;
    // Dialogs get the main window as parent only once it exists.
    dialogs.SetParent(&window);
    windows.Printing.SetPrinter(&dialogs.Printer());
    QObject::connect(&window, &MainWindow::AboutRequested, &window, [&window] {
        // Each request makes a new top-level About window that deletes itself when closed.
        auto* about = new AboutForm(&window);
        about->setWindowFlag(Qt::Window);
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->show();
    });
    // Shut-down: unsaved chords are offered for saving; playing stops
    // (without sound it runs its own waits, which must end) and the sound device
    // closes whatever happens.
    QObject::connect(&window, &MainWindow::ExitRequested, &app, [&app, &context, &windows] {
        // Order matters: the strum is stopped and unsaved chords offered before the tuning string
        // stops and the device closes; pending events then run before the loop quits.
        if (context.MCI().MIDIToggle)
            context.MCI().StartStopStrum();
        windows.Files.TestSave();
        windows.Tuning.StopString();
        context.MCI().CloseOutputDevice();
        QCoreApplication::processEvents();
        app.quit();
    });

    if (!ShowSplashAndStart(context, windows, commandLine))
        return 1;

    // For measuring start-up: report the time to an idle main window and leave.
    if (qEnvironmentVariableIsSet("FINGROVE_EXIT_WHEN_IDLE")) {
        // A zero-delay shot fires once the event loop runs, so the time covers the splash and all
        // of start-up.
        QTimer::singleShot(0, &app, [&app, &sinceStart] {
            std::fprintf(stderr, "start-up: %lld ms\n",
                         static_cast<long long>(sinceStart.elapsed()));
            app.quit();
        });
    }
    return app.exec();
}

} // namespace fingrove
