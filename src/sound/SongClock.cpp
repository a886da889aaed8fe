/*
 * Stores a base position and the device time it was reached, then adds the device time passed
 * since, scaled by the rate; pausing, resuming and rate changes all rebase, so the position stays
 * continuous.
 */
#include "sound/SongClock.h"

namespace fingrove {

void SongClock::Start(double now)
{
    m_running = true;
    m_paused = false;
    m_basePosition = 0.0;
    m_baseDevice = now;
}

void SongClock::Stop()
{
    m_running = false;
    m_paused = false;
    m_basePosition = 0.0;
}

void SongClock::SetRate(double now, double rate)
{
    if (!(rate > 0.0))
        return;
    // Rebasing first counts the time already run at the old rate; only the later time uses the new
    // one.
    if (Advancing()) {
        m_basePosition = Position(now);
        m_baseDevice = now;
    }
    m_rate = rate;
}

void SongClock::Pause(double now)
{
    if (!Advancing())
        return;
    m_basePosition = Position(now);
    m_paused = true;
}

void SongClock::Resume(double now)
{
    if (!m_running || !m_paused)
        return;
    m_baseDevice = now;
    m_paused = false;
}

double SongClock::Position(double now) const
{
    if (!m_running)
        return 0.0;
    if (m_paused)
        return m_basePosition;
    // With base position 1000 set at device time 500 and a rate of 2, device time 600 gives 1000 +
    // 100 * 2 = 1200.
    return m_basePosition + (now - m_baseDevice) * m_rate;
}

double SongClock::DeviceTime(double position) const
{
    return m_baseDevice + (position - m_basePosition) / m_rate;
}

} // namespace fingrove
