#pragma once

namespace fingrove {

// The user-interface thread's event handling, as the sound engine needs it while
// it waits: queued window events (and the output component's events) run inside
// both calls, so the program stays responsive and a Stop click gets through.
class EventPump {
public:
    virtual ~EventPump() = default;
    // Runs the events that are waiting, then returns.
    virtual void LetEventsRun() = 0;
    // Returns after `msec` milliseconds, running events meanwhile.
    virtual void Wait(double msec) = 0;
};

} // namespace fingrove
