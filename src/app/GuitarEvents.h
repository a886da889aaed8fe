#pragma once

#include <QObject>
#include <memory>

namespace fingrove {

class CapoSpinner;
class ExpertClass;
class MainWindow;
class RunContext;
class TuningPanel;

// Turns the tuning list, the capo arrows and the guitar's pegs into tuning
// commands (110, 111 and 205) for the tuning logic.
class GuitarEvents : public QObject {
    Q_OBJECT
public:
    GuitarEvents(RunContext& context, MainWindow& window, ExpertClass& expert);
    ~GuitarEvents() override;

    TuningPanel& Panel() { return *m_panel; }
    // Applies the tuning list's current entry (start-up selects the first).
    void ChangeTuning();
    // Runs the tuning logic on the run's CommandCode.
    void Executive();

private:
    RunContext& m_context;
    MainWindow& m_window;
    ExpertClass& m_expert;
    std::unique_ptr<TuningPanel> m_panel;
    CapoSpinner* m_capo = nullptr;
};

} // namespace fingrove
