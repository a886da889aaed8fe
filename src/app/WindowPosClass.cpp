#include "app/WindowPosClass.h"

#include <QWidget>

namespace fingrove {

void WindowPosClass::BringToFront(QWidget* window)
{
    if (!window)
        return;
    const bool visible = window->isVisible();
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Changing window flags hides a window; show it again where it was.
    if (visible)
        window->show();
}

void WindowPosClass::SetFrontChild(QWidget* window, QWidget* task, int front)
{
    if (task)
        task->setEnabled(front == 0);
    if (!window)
        return;
    if (front != 0)
        window->raise();
    else
        window->lower();
}

} // namespace fingrove
