#pragma once

class QAction;
class QObject;
class QWidget;

namespace fingrove {

// Menu entries and buttons of features still to come stay disabled whatever a
// task would enable, so that no control a user can press leads nowhere. When a
// feature is built, its controls lose the mark.
void MarkNotYetBuilt(QObject* control);
bool IsNotYetBuilt(const QObject* control);

// Enables or disables a control (none when null); a control marked as not yet
// built stays disabled.
void Enable(QWidget* widget, bool on);
void Enable(QAction* action, bool on);

} // namespace fingrove
