#pragma once

namespace fingrove {

class MainWindow;
class RunContext;

// The layout pass after the main window was resized: remembers the new size and
// lays the controls out again from the layout recorded for this screen.
class FormResizeClass {
public:
    FormResizeClass(RunContext& context, MainWindow& window) : m_context(context), m_window(window)
    {
    }
    void Activate();

private:
    RunContext& m_context;
    MainWindow& m_window;
};

} // namespace fingrove
