/*
 * Runs one thread that sleeps until the clock says the earliest queued stamp is due, then sends
 * every due message through the sink and reports it. One mutex guards the queue, clock, events and
 * sink. Each public call changes them under it and then wakes the thread, so the thread works out
 * its wait again.
 */
#include "sound/PortScheduler.h"

#include <algorithm>

#include <pthread.h>
#include <sched.h>

namespace fingrove {

PortScheduler::PortScheduler(Sink sink) : m_sink(std::move(sink))
{
    // The thread starts in the body, after every member it reads is built.
    m_thread = std::thread([this] { Run(); });
}

PortScheduler::~PortScheduler()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock, so the thread cannot miss it between checking and waiting.
        m_quit = true;
    }
    m_wake.notify_all();
    // The join comes before any member is destroyed, since the thread uses them all.
    m_thread.join();
}

void PortScheduler::SetEvents(MidiBackendEvents events)
{
    std::lock_guard lock(m_mutex);
    m_events = std::move(events);
}

double PortScheduler::Now() const
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_epoch)
        .count();
}

bool PortScheduler::SendNow(const MidiMessage& message)
{
    std::lock_guard lock(m_mutex);
    // Holding the same lock as the thread keeps an immediate send from overlapping a queued one.
    return m_sink(message);
}

void PortScheduler::Queue(const QueuedMessage& message)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.Add(message);
    }
    m_wake.notify_all();
}

void PortScheduler::Play()
{
    {
        std::lock_guard lock(m_mutex);
        m_clock.Start(Now() + StartMargin);
    }
    m_wake.notify_all();
}

void PortScheduler::Stop()
{
    std::lock_guard lock(m_mutex);
    m_clock.Stop();
    // Stopping drops whatever is still queued, so a later Play starts from an empty queue.
    m_queue.Clear();
}

void PortScheduler::SetPaused(bool paused)
{
    {
        std::lock_guard lock(m_mutex);
        if (paused)
            m_clock.Pause(Now());
        else
            m_clock.Resume(Now() + StartMargin);
    }
    m_wake.notify_all();
}

void PortScheduler::SetRate(double rate)
{
    {
        std::lock_guard lock(m_mutex);
        m_clock.SetRate(Now(), rate);
    }
    m_wake.notify_all();
}

std::size_t PortScheduler::Pending()
{
    std::lock_guard lock(m_mutex);
    return m_queue.Size();
}

void PortScheduler::Run()
{
    // Waking on time matters more here than anywhere: ask for real-time
    // scheduling, which the desktop grants to audio users (and else refuses).
    sched_param priority{};
    priority.sched_priority = std::min(20, sched_get_priority_max(SCHED_FIFO));
    // The result is not checked: when refused, the thread keeps its normal scheduling.
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);

    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        const auto next = m_queue.NextTime();
        // With the clock stopped or paused, or the queue empty, the thread sleeps until a call
        // wakes it.
        if (!m_clock.Advancing() || !next) {
            m_wake.wait(lock);
            continue;
        }
        const double now = Now();
        // The stamp becomes milliseconds since the epoch, with the clock's start, pauses and rate
        // taken in.
        const double due = m_clock.DeviceTime(static_cast<double>(*next));
        if (due > now) {
            using Duration = std::chrono::steady_clock::duration;
            const auto wakeAt = m_epoch + std::chrono::duration_cast<Duration>(
                                              std::chrono::duration<double, std::milli>(due));
            // After any wake, the loop starts over, since a call may have changed the queue or the
            // clock.
            m_wake.wait_until(lock, wakeAt);
            continue;
        }
        // At least the message found due, whatever the rounding of the clock's sums.
        const double position = std::max(m_clock.Position(now), static_cast<double>(*next));
        for (const QueuedMessage& message : m_queue.TakeDue(position)) {
            // The sink and the Sent report both run with the lock held, on this thread.
            m_sink(message.Message);
            if (m_events.Sent)
                m_events.Sent(message.Batch, message.Tag);
        }
    }
}

} // namespace fingrove
