#pragma once

namespace fingrove {

// The clock of a playing queue: turns a device's own clock (milliseconds, rising
// steadily) into the queue's position in time-stamp milliseconds, through the
// playing speed and pauses. A change of speed or a pause starts a new stretch from
// the position reached, so the position never jumps.
class SongClock {
public:
    // Position 0 at `now`, running and not paused. The rate is kept.
    void Start(double now);
    void Stop();
    bool Running() const { return m_running; }
    bool Paused() const { return m_paused; }
    bool Advancing() const { return m_running && !m_paused; }

    double Rate() const { return m_rate; }
    // Rates that are not positive are refused (the clock keeps its rate).
    void SetRate(double now, double rate);

    void Pause(double now);
    void Resume(double now);

    // Time-stamp milliseconds reached at device time `now` (0 while stopped).
    double Position(double now) const;
    // The device time at which `position` is reached, while the clock advances.
    double DeviceTime(double position) const;

private:
    bool m_running = false;
    bool m_paused = false;
    double m_rate = 1.0;
    double m_basePosition = 0.0;
    double m_baseDevice = 0.0;
};

} // namespace fingrove
