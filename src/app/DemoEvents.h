#pragma once

#include <QObject>
#include <memory>

namespace fingrove {

class Dispatcher;
class ExpertClass;
class MainWindow;
class MainWindowEvents;
class RunContext;
class StandardDemoClass;
class StoredChordBank;

// The Help menu's Standard chords demonstration: starts it, hands it the
// pointer's arrival over the guitar, and holds the one reference to it that
// the Standard chords task and the task tabs release.
class DemoEvents : public QObject {
    Q_OBJECT
public:
    DemoEvents(RunContext& context, MainWindow& window, ExpertClass& expert, Dispatcher& dispatcher,
               MainWindowEvents& events, StoredChordBank& bank);
    ~DemoEvents() override;

    // Help - the Standard chords demonstration: the Standard chords task
    // afresh, then the pointer held at the screen's centre.
    void StartStandardDemo();
    // Drops the reference; a script still running finishes its step first.
    void Release();
    // The demonstration waiting for the pointer or running, if any.
    const StandardDemoClass* Demo() const { return m_demo.get(); }

private:
    void GuitarMoved(int y);
    // Where the pointer is only drawn, the drawn one arrives over the guitar.
    void MoveDrawnPointerOverGuitar();

    RunContext& m_context;
    MainWindow& m_window;
    ExpertClass& m_expert;
    MainWindowEvents& m_events;
    StoredChordBank& m_bank;
    std::shared_ptr<StandardDemoClass> m_demo;
    bool m_running = false;
};

} // namespace fingrove
