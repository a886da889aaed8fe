#pragma once

class QWidget;

namespace fingrove {

// Keeps windows in front of the main window.
class WindowPosClass {
public:
    // Makes `window` stay on top without activating, moving or resizing it.
    static void BringToFront(QWidget* window);
    // front -1: `task` (the guitar or the sequencer) is disabled and `window` put
    // in front; front 0: `task` is enabled again and `window` goes behind.
    static void SetFrontChild(QWidget* window, QWidget* task, int front);
};

} // namespace fingrove
