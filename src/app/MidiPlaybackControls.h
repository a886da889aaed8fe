#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QPushButton;
class QWidget;

namespace fingrove {

class MidiFilePlayer;
class UiTextTable;
class WindowLayout;

// The export window's Play, Pause and Stop buttons over the MIDI-file player:
// Play plays the built file from the position chosen, Pause holds it, and
// Stop, or the player reaching the file's end, stops it and shows the start
// position again. While playing, a timer shows the position.
class MidiPlaybackControls : public QObject {
    Q_OBJECT
public:
    // The position timer's period in milliseconds.
    static constexpr int PositionPeriod = 500;

    // The buttons go onto `window` at their design places in `layout`.
    MidiPlaybackControls(QWidget& window, WindowLayout& layout, const UiTextTable& texts,
                         MidiFilePlayer& player);

    // Asked before each play; false leaves the file unplayed (it could not be built).
    std::function<bool()> BeforePlay;
    // Shows where playing stands, in ticks.
    std::function<void(long ticks)> ShowPosition;

    void Play();
    void Stop();
    bool Playing() const;

private:
    void PauseToggled(bool paused);
    void PositionTick();

    MidiFilePlayer& m_player;
    QTimer m_timer;
    QPushButton* m_play;
    QPushButton* m_pause;
    QPushButton* m_stop;
};

} // namespace fingrove
