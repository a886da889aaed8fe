#pragma once

#include "app/DemoPointer.h"

#include <QPoint>
#include <functional>

class QWidget;

namespace fingrove {

class StoredChordBank;

class ExpertClass;
class MainWindow;
class MainWindowEvents;
class RunContext;

// The Standard chords tour of the Help menu. It takes over the mouse pointer
// and, gliding it visibly across the main window and pressing the real
// controls, builds, strums and stores C, F and E minor, shows them in the
// Stored chords task and clears them again.
//
// Escape, or anything going wrong, ends it at once and frees the pointer, as
// does releasing the object.
class StandardDemoClass {
public:
    StandardDemoClass(RunContext& context, MainWindow& window, MainWindowEvents& events,
                      ExpertClass& expert, StoredChordBank& bank);
    ~StandardDemoClass();
    StandardDemoClass(const StandardDemoClass&) = delete;
    StandardDemoClass& operator=(const StandardDemoClass&) = delete;

    // Holds the pointer at the screen's centre and waits for it to move over
    // the guitar, which then calls Proceed.
    void Starter();
    // The script; `buttonY` is where the pointer met the guitar (twips).
    void Proceed(int buttonY);
    // Ends the demonstration where it stands.
    void Stop();
    bool Stopped() const { return m_stopped; }

    const DemoPointer& Pointer() const { return m_pointer; }

    // Called once the user has ended the demonstration with Escape.
    std::function<void()> Escaped;

private:
    void Script();
    // Waits `msecs`; false once the demonstration has been stopped.
    bool Pause(double msecs);
    // Glides the pointer to `to` (screen pixels) in 30 steps.
    bool Glide(QPoint to);
    bool GlideTo(const QWidget* control);
    void Click(QWidget* control, QPoint at);
    void Click(QWidget* control);
    void LetEventsRun();

    bool PressRoot(int index);
    bool ChoosePicture(int index);
    bool Strum(int passes);
    bool Store();
    bool StoredPicture(int index);
    bool SelectorEntry(int type);
    bool GlideToTab(int tab);
    void ClickTab(int tab);

    RunContext& m_context;
    MainWindow& m_window;
    MainWindowEvents& m_events;
    ExpertClass& m_expert;
    StoredChordBank& m_bank;
    DemoPointer m_pointer;
    // The vertical distance (pixels) between the screen and the window's own
    // coordinates: the caption and menu bar above the window's controls.
    int m_offset = 0;
    bool m_stopped = false;
};

} // namespace fingrove
