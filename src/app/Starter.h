#pragma once

#include <QString>

namespace fingrove {

class AboutForm;
class Dispatcher;
struct RunWindows;
class ExpertClass;
class MainWindow;
class RunContext;
struct LayoutStart;
struct ScreenFacts;

// Brings the program from the splash screen to its first task: restores or
// records the main window's layout, puts the texts on it, loads the catalogues
// and shows it.
class Starter {
public:
    Starter(RunContext& context, RunWindows& windows, AboutForm* splash);
    // Enables the main window and its task and set-up choices.
    ~Starter();
    Starter(const Starter&) = delete;
    Starter& operator=(const Starter&) = delete;

    // Returns false when the program cannot run (its catalogue is unusable); the
    // user has been told why.
    bool Application(const QString& commandLine);

    // How many iterations of an empty counting loop run in a millisecond.
    static long CalibrateDelay();

    // The desktop's screen and language, as start-up compares them with the
    // recorded layout.
    static ScreenFacts CurrentScreen();

private:
    // The steps of Application, in order.
    // Restores the main window's recorded layout for this screen, or maximizes
    // it to record a new one, and scales its controls to the screen.
    LayoutStart PlaceMainWindow();
    // The strum tasks, chord types and scales; false (the user told why) when
    // the chord catalogue is unusable.
    bool LoadCatalogues();
    // Shows the main window with its first help, measuring the delay loop.
    void ShowMainWindow();
    // Records the maximized width and, on a first run, the layout. Returns
    // whether the window came up maximized.
    bool RecordLayout(const LayoutStart& start);
    // False when no guitar picture can be read: the program cannot go on.
    bool ShowGuitar();
    // The stored MIDI settings and the strum catalogue with its first strum.
    void LoadSoundAndStrums();
    // The tempo, the standard tuning and the Standard chords task.
    void StartFirstTask();
    // The command line or the orientation message; the window is enabled.
    void FinishStartUp(const QString& commandLine, bool maximized);
    void ShowOrientationMessage();

    RunContext& m_context;
    RunWindows& m_windows;
    MainWindow& m_window;
    ExpertClass& m_expert;
    Dispatcher& m_dispatcher;
    AboutForm* m_splash;
};

} // namespace fingrove
