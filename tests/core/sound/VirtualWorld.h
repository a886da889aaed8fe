#pragma once

#include "RecordingBackend.h"
#include "run/HeadlessRun.h"
#include "sound/EventPump.h"
#include "sound/MidiOutput.h"
#include "sound/PostFunction.h"

#include <deque>
#include <functional>
#include <memory>

namespace fingrove::test {

// A user-interface thread in miniature: work posted by the device waits in a
// queue until the "thread" lets events run, and time passes only when a test or
// a wait moves the virtual clock.
class VirtualWorld {
public:
    PostFunction Post()
    {
        return [this](std::function<void()> work) { m_posted.push_back(std::move(work)); };
    }
    std::size_t PostedCount() const { return m_posted.size(); }

    void RunPosted()
    {
        while (!m_posted.empty()) {
            auto work = std::move(m_posted.front());
            m_posted.pop_front();
            work();
        }
    }

    // `msec` of virtual time: due messages go out and their reports are handled
    // as they come.
    void Run(double msec)
    {
        const double end = Backend->Now + msec;
        while (Backend->Step(end))
            RunPosted();
        RunPosted();
    }

    // An output component on a recording backend owned by it.
    std::unique_ptr<MidiOutput> MakeOutput()
    {
        auto backend = std::make_unique<RecordingBackend>();
        Backend = backend.get();
        return std::make_unique<MidiOutput>(std::move(backend), Post());
    }

    // A recording device for a headless run, waiting on the virtual clock.
    HeadlessDevice MakeDevice();

    RecordingBackend* Backend = nullptr;
    double Waited = 0;

private:
    std::deque<std::function<void()>> m_posted;
};

// Waits of the sound engine spent on the virtual clock.
class VirtualPump : public EventPump {
public:
    explicit VirtualPump(VirtualWorld& world) : m_world(world) {}
    void LetEventsRun() override { m_world.RunPosted(); }
    void Wait(double msec) override
    {
        m_world.Waited += msec;
        m_world.Run(msec);
    }

private:
    VirtualWorld& m_world;
};

inline HeadlessDevice VirtualWorld::MakeDevice()
{
    auto backend = std::make_unique<RecordingBackend>();
    Backend = backend.get();
    return {std::move(backend), Post(), std::make_unique<VirtualPump>(*this)};
}

} // namespace fingrove::test
