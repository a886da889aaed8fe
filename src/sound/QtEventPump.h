#pragma once

#include "sound/EventPump.h"
#include "sound/PostFunction.h"

class QObject;

namespace fingrove {

// The event handling of the program's Qt event loop: waits run a nested loop
// woken by a precise timer (no busy waiting).
class QtEventPump : public EventPump {
public:
    void LetEventsRun() override;
    void Wait(double msec) override;

    // Work handed over from any thread runs on `receiver`'s thread (the
    // application's, when none is given) through its event queue.
    static PostFunction QueuedPost(QObject* receiver = nullptr);
};

} // namespace fingrove
