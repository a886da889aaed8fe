/*
 * Marks a control with a dynamic Qt property. Enable checks that property each time, so a marked
 * widget or action stays disabled whatever `on` says.
 */
#include "app/ControlEnabling.h"

#include <QAction>
#include <QWidget>

namespace fingrove {

namespace {

constexpr const char* NotYetBuilt = "notYetBuilt";

} // namespace

void MarkNotYetBuilt(QObject* control)
{
    control->setProperty(NotYetBuilt, true);
    // Only widgets and actions are disabled at once; any other object just carries the mark.
    if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setEnabled(false);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setEnabled(false);
}

bool IsNotYetBuilt(const QObject* control)
{
    return control->property(NotYetBuilt).toBool();
}

void Enable(QWidget* widget, bool on)
{
    if (widget)
        widget->setEnabled(on && !IsNotYetBuilt(widget));
}

void Enable(QAction* action, bool on)
{
    if (action)
        action->setEnabled(on && !IsNotYetBuilt(action));
}

} // namespace fingrove
