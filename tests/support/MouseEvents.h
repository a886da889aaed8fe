#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace fingrove::test {

// A mouse button or move sent straight to a widget at a point of it.
inline void Mouse(QWidget* widget, QEvent::Type type, QPointF at,
                  Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons buttons =
        type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace fingrove::test
