/*
 * Implements the event pump on Qt's event loop: one pass over pending events, a nested loop ended
 * by a single-shot precise timer, and posting by queued invocation.
 */
#include "sound/QtEventPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

#include <cmath>

namespace fingrove {

void QtEventPump::LetEventsRun()
{
    QCoreApplication::processEvents();
}

void QtEventPump::Wait(double msec)
{
    // Zero, negative and NaN waits all become a single pass over pending events.
    if (!(msec > 0)) {
        LetEventsRun();
        return;
    }
    QEventLoop loop;
    // Rounding up means a wait of 0.2 ms still takes a 1 ms timer rather than 0.
    QTimer::singleShot(static_cast<int>(std::ceil(msec)), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec();
}

PostFunction QtEventPump::QueuedPost(QObject* receiver)
{
    return [receiver](std::function<void()> work) {
        // With no receiver and no application object, the work is dropped.
        QObject* target = receiver ? receiver : QCoreApplication::instance();
        if (target)
            QMetaObject::invokeMethod(target, std::move(work), Qt::QueuedConnection);
    };
}

} // namespace fingrove
